#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The rows of a report, written as an aligned table for a terminal or as CSV.
// A fraction is written in CSV as the shortest decimal that reads back as the
// same double, and in the table with six decimals.
using ReportCell = std::variant<std::int64_t, double, bool, std::string>;

struct ReportTable {
  std::vector<std::string> columns;
  std::vector<std::vector<ReportCell>> rows;

  // The header line, then one line per row.
  std::string Csv() const;
  // Right-aligned columns two blanks apart under their names.
  std::string Text() const;
};

// A cell as the aligned table writes it.
std::string ReportCellText(const ReportCell& cell);

// A double as CSV and JSON write it: the shortest decimal that reads back the same.
std::string ShortestDecimal(double value);
