#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Which fields of a results file's rows hold the date and the numbers.
struct ResultsColumns {
  int date = -1;             // 0-based field of the date
  std::vector<int> numbers;  // 0-based: five fields of one number each, or one field holding all five
};

// "date=1,numbers=2-6" (five fields) or "date=1,numbers=2" (one field with
// all five), fields counted from 1; or the reason the text is not that.
struct ColumnsOption {
  std::optional<ResultsColumns> columns;
  std::string reason;
};
[[nodiscard]] ColumnsOption ParseColumnsOption(std::string_view text);

// "field 1", "fields 2 to 6", "fields 2, 4, 5, 6 and 8".
[[nodiscard]] std::string FieldsText(std::span<const int> fields);

// True for a first line that is a header: no field is written as a date and
// some field has a letter.
[[nodiscard]] bool IsHeaderLine(std::span<const std::string> fields);

struct ColumnsChoice {
  std::optional<ResultsColumns> columns;  // none: the header names no column, or reason says why not
  std::string reason;                     // a choice that cannot be made; names --columns
};

// The columns a header names, case-insensitive and ignoring blanks, '_',
// '-', '.' and '#': "date", "draw date"; "n1".."n5", "ball 1".., "number 1"..;
// "numbers" or "winning numbers" for one field holding all five. Other
// columns (draw number, bonus ball, jackpot) are left alone.
[[nodiscard]] ColumnsChoice ColumnsByHeader(std::span<const std::string> header);

// The columns found by what the rows hold: the one column of dates, and
// either exactly five columns of numbers 0..35 or one column holding five
// numbers each. A column counts as dates or numbers when nine in ten of its
// filled fields are, so that a wrong field is reported on its own line.
[[nodiscard]] ColumnsChoice ColumnsByContent(std::span<const std::vector<std::string>> rows);
