#include "data_tool/report_table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>

namespace {

std::string CsvCell(const ReportCell& cell) {
  if (const auto* i = std::get_if<std::int64_t>(&cell)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&cell)) return ShortestDecimal(*d);
  if (const auto* b = std::get_if<bool>(&cell)) return *b ? "true" : "false";
  return std::get<std::string>(cell);
}

}  // namespace

std::string ReportCellText(const ReportCell& cell) {
  if (const auto* d = std::get_if<double>(&cell)) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", *d);
    return text;
  }
  if (const auto* b = std::get_if<bool>(&cell)) return *b ? "yes" : "no";
  return CsvCell(cell);
}

std::string ShortestDecimal(double value) {
  char text[32];
  const std::to_chars_result end = std::to_chars(std::begin(text), std::end(text), value);
  return std::string(text, end.ptr);
}

std::string ReportTable::Csv() const {
  std::string out;
  for (std::size_t c = 0; c < columns.size(); ++c) out += (c > 0 ? "," : "") + columns[c];
  out += '\n';
  for (const std::vector<ReportCell>& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) out += (c > 0 ? "," : "") + CsvCell(row[c]);
    out += '\n';
  }
  return out;
}

std::string ReportTable::Text() const {
  std::vector<std::vector<std::string>> cells;
  std::vector<std::size_t> width;
  for (const std::string& column : columns) width.push_back(column.size());
  for (const std::vector<ReportCell>& row : rows) {
    std::vector<std::string>& line = cells.emplace_back();
    for (std::size_t c = 0; c < row.size(); ++c) {
      line.push_back(ReportCellText(row[c]));
      width[c] = std::max(width[c], line.back().size());
    }
  }
  const auto append = [&width](std::string& out, const std::vector<std::string>& line) {
    for (std::size_t c = 0; c < line.size(); ++c) {
      if (c > 0) out += "  ";
      out.append(width[c] - line[c].size(), ' ');
      out += line[c];
    }
    out += '\n';
  };
  std::string out;
  append(out, columns);
  for (const std::vector<std::string>& line : cells) append(out, line);
  return out;
}
