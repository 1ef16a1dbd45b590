#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/draw_numbers.h"

class RegularFile;

// The saved draw history: a text file a spreadsheet opens.
//
//   # an optional first line starting with '#'
//   date,n1,n2,n3,n4,n5
//   1992-01-27,1,13,24,31,34        one row per draw index from 0, in order
//   1993-05-22,0,0,0,0,0            a missing draw
//
// Each row's date is the calendar date of its index; the numbers are in
// their stored order; a row is five zeros or five different numbers 1..35.
// At least 312 and at most 28064 rows. CRLF line ends and a UTF-8 byte order
// mark are accepted. Nothing here knows where the file lives.

// Why a saved history cannot be used. line is the 1-based line of the file
// (0 when the fault is not on a line, such as a file that cannot be opened).
// keptAs is the name the next save renames the file to, so it is not lost.
struct DrawFileError {
  std::string file;
  int line = 0;
  std::string reason;
  std::string keptAs;

  [[nodiscard]] bool Failed() const { return !reason.empty(); }
  // "<file>, line <line>: <reason>", for the program to show.
  std::string Message() const;
};

struct DrawFileContents {
  std::vector<DrawNumbers> history;  // empty when error.Failed()
  DrawFileError error;
};

inline constexpr std::string_view kDrawFileHeader = "date,n1,n2,n3,n4,n5";

// Reads the text of a saved history. fileName only names the file in errors.
[[nodiscard]] DrawFileContents ParseDrawCsv(std::string_view text, std::string_view fileName);

// The text of a saved history: a '#' line, the header and one row per draw.
// The history holds at most 28064 draws.
std::string FormatDrawCsv(std::span<const DrawNumbers> history);

// A whole file read as a RegularFile. Returns an empty reason on success;
// errnoValue is set when the system refused (ENOENT for a file that does not
// exist).
struct FileBytes {
  std::string bytes;
  std::string reason;
  int errnoValue = 0;
};
[[nodiscard]] FileBytes ReadRegularFile(const std::string& path);

// ParseDrawCsv of what ReadRegularFile read from `path`, or the reason it
// could not be read as the error.
[[nodiscard]] DrawFileContents ParseDrawFileBytes(const FileBytes& file, const std::string& path);

// The saved history of an open file, read in blocks of blockSize bytes into
// one buffer and parsed as they arrive, so that no copy of the whole file is
// made: the same history, or the same error, as ParseDrawFileBytes of it.
// fileName only names the file in errors.
inline constexpr std::size_t kDrawFileBlockSize = std::size_t{64} * 1024;
[[nodiscard]] DrawFileContents ReadDrawCsv(RegularFile& file, std::string_view fileName,
                                           std::size_t blockSize = kDrawFileBlockSize);

// ReadDrawCsv of the file at path; a missing file is an error too.
[[nodiscard]] DrawFileContents ReadDrawCsvFile(const std::string& path);
