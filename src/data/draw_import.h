#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/draw_numbers.h"

// Reading a file of real results to replace the saved history with:
//
//   date,n1,n2,n3,n4,n5           a header line (the first field "date")
//   1997-02-26,28,9,5,3,2         one row per draw date, numbers in any order
//   1997-02-27,0,0,0,0,0          five zeros: a draw known to be missing
//
// Rows may come in any order; lines starting with '#' and blank lines are
// skipped, fields may be padded with blanks or put in double quotes, and
// CRLF line ends and a UTF-8 byte order mark are accepted, so a file written
// by the export (or a spreadsheet) reads back. Every draw date from Monday
// 1992-01-27 to the last date of the file that has no row becomes a missing
// draw. The result must hold at least 312 draws, so a file whose last date
// comes before the 312th draw date is refused: nothing is merged with the
// built-in draws, the file alone is the new history.

// The 0-based draw index of a calendar date, or the reason there is no draw
// on it (not a date, before the first draw, a Sunday, past the calendar).
struct DrawIndexOfDate {
  int index = -1;
  std::string reason;
};
[[nodiscard]] DrawIndexOfDate IndexOfDate(int year, int month, int day);

struct ImportProblem {
  int line = 0;  // 1-based; 0 for a fault of the whole file
  std::string reason;
};

struct ResultsImport {
  std::vector<DrawNumbers> history;     // empty unless Ok(); each entered draw in ascending order
  std::vector<ImportProblem> problems;  // the first ones, in line order
  int problemCount = 0;                 // all of them, listed or not
  int rows = 0;                         // draw rows read
  int filled = 0;                       // dates without a row, made missing draws
  [[nodiscard]] bool Ok() const { return problemCount == 0; }
};

// Checks the whole text; keeps at most problemLimit problems but counts all.
[[nodiscard]] ResultsImport ParseResultsCsv(std::string_view text, int problemLimit = 20);

// Where an imported draw holds the same five numbers as the draw of the same
// index in the current history, takes the current order, so that importing
// an export changes nothing (a few built-in draws are not in ascending order).
void KeepStoredOrder(std::vector<DrawNumbers>& imported, std::span<const DrawNumbers> current);

// "<file>, line <line>: <reason>", or "<file>: <reason>" for line 0.
std::string ImportProblemText(std::string_view file, const ImportProblem& problem);
