#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/draw_file.h"
#include "data/iso_date_walk.h"

// Reads the text of a saved history piece by piece, as it comes from a file:
// complete lines are read as they arrive, and every check, reason and line
// number is the same wherever the text is cut.
class DrawCsvParser {
 public:
  // fileName only names the file in errors; sizeHint is the size of the
  // whole text when known, to make room for the history at once.
  DrawCsvParser(std::string_view fileName, std::size_t sizeHint);

  // Reads the complete lines (each ending with '\n') at the start of text and
  // returns how many bytes it used; the rest is the start of a line that goes
  // on in the text that follows. After a fault, or once only line ends may
  // follow, it uses all of text.
  std::size_t ReadLines(std::string_view text);

  // Reads the last line, which has no line end (empty when the text ends with
  // one), and returns the history or the first fault.
  [[nodiscard]] DrawFileContents Finish(std::string_view lastLine);

 private:
  enum class State { kFirstLine, kHeader, kRows, kOnlyLineEnds, kFailed };

  // Reads the rows from at on while they are well formed and whole before
  // end; returns where it stopped.
  const char* ReadWellFormedRows(const char* at, const char* end);
  // One line without its '\n'.
  void ReadLine(std::string_view line);
  // One line of the rows, without its line end.
  void ReadRow(std::string_view row);
  // Text after the first blank line of the rows.
  void ReadOnlyLineEnds(std::string_view text);
  void Fail(int atLine, std::string reason);

  std::string_view fileName_;
  State state_ = State::kFirstLine;
  int line_ = 0;
  int firstBlankLine_ = 0;
  IsoDateWalk date_;
  DrawFileContents result_;
};
