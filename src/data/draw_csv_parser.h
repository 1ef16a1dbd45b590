#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "data/draw_file.h"
#include "data/game.h"
#include "data/game_calendar.h"
#include "data/iso_date_walk.h"

// Reads the whole text of a saved history line by line and returns the
// history or the first fault, with its line number. A row as the save writes
// it is taken straight from the text; any other row is read by a careful scan
// that finds which of its faults to name first.
class DrawCsvParser {
 public:
  // fileName only names the file in errors; the history is one of game.
  explicit DrawCsvParser(std::string_view fileName, const Game& game = DefaultGame());
  // The date walk refers to the parser's own calendar.
  DrawCsvParser(const DrawCsvParser&) = delete;
  DrawCsvParser& operator=(const DrawCsvParser&) = delete;

  [[nodiscard]] Result<std::vector<DrawNumbers>> Parse(std::string_view text);

 private:
  enum class State { kFirstLine, kHeader, kRows, kOnlyLineEnds, kFailed };

  // Takes the rows from text[at] on that are draws of their expected dates
  // written as the save writes them, up to the first that is not, and moves
  // `at` past them.
  void TakeWrittenRows(std::string_view text, std::size_t& at);
  // One line without its '\n'.
  void ReadLine(std::string_view line);
  // One line of the rows, without its line end.
  void ReadRow(std::string_view row);
  void Fail(int atLine, std::string reason);
  // The date of the next row, YYYY-MM-DD.
  [[nodiscard]] std::string_view ExpectedDate() const { return {date_.Text(), IsoDateWalk::kSize}; }

  std::string_view fileName_;
  State state_ = State::kFirstLine;
  int line_ = 0;
  int firstBlankLine_ = 0;
  const Game& game_;
  const bool defaultDraws_;
  const int mostDraws_;
  const std::string header_;
  const DrawNumbers missingDraw_;
  // The bytes of a row with every ball of two digits.
  const std::size_t longestRow_;
  const GameCalendar calendar_;
  IsoDateWalk date_;  // of the next row
  std::vector<DrawNumbers> history_;
  Error error_;  // once state_ is kFailed
};
