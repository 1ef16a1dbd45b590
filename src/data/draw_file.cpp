#include "data/draw_file.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "data/draw_csv_parser.h"
#include "data/iso_date_walk.h"
#include "data/regular_file.h"

namespace {

constexpr std::string_view kTitleLine = "# Tesk 'Cash 5' Lottery Analyzer draw history";

DrawFileContents FileFault(std::string_view fileName, const std::string& reason) {
  DrawFileContents result;
  result.error.file = std::string(fileName);
  result.error.reason = reason;
  return result;
}

// Room for bytes that are written before they are read, so not zeroed first
// (the web edition's C++ library has no make_unique_for_overwrite).
std::unique_ptr<char[]> UnfilledBytes(std::size_t size) {
  return std::unique_ptr<char[]>(new char[size]);
}

}  // namespace

std::string DrawFileError::Message() const {
  if (file.empty()) return reason;
  std::string message = file;
  if (line > 0) message += ", line " + std::to_string(line);
  message += ": ";
  message += reason;
  return message;
}

DrawFileContents ParseDrawCsv(std::string_view text, std::string_view fileName) {
  DrawCsvParser parser(fileName, text.size());
  const std::size_t used = parser.ReadLines(text);
  return parser.Finish(text.substr(used));
}

std::string FormatDrawCsv(std::span<const DrawNumbers> history) {
  // Written into a buffer sized for the longest rows, then cut to length.
  constexpr std::size_t kLongestRow = 10 + 5 * 3 + 1;
  std::string out;
  out.resize(kTitleLine.size() + kDrawFileHeader.size() + 2 + history.size() * kLongestRow);
  char* at = out.data();
  for (std::string_view line : {kTitleLine, kDrawFileHeader}) {
    at = std::copy(line.begin(), line.end(), at);
    *at++ = '\n';
  }
  IsoDateWalk date;
  for (std::size_t i = 0; i < history.size(); ++i) {
    if (i > 0) date.Next();
    at = std::copy_n(date.Text(), IsoDateWalk::kSize, at);
    for (std::uint8_t n : history[i]) {
      *at++ = ',';
      if (n >= 10) *at++ = static_cast<char>('0' + n / 10);
      *at++ = static_cast<char>('0' + n % 10);
    }
    *at++ = '\n';
  }
  out.resize(static_cast<std::size_t>(at - out.data()));
  return out;
}

FileBytes ReadRegularFile(const std::string& path) {
  RegularFile file(path);
  FileBytes result;
  file.ReadAll(result.bytes);
  result.reason = file.Reason();
  result.errnoValue = file.ErrnoValue();
  return result;
}

DrawFileContents ParseDrawFileBytes(const FileBytes& file, const std::string& path) {
  if (file.reason.empty()) return ParseDrawCsv(file.bytes, path);
  return FileFault(path, file.reason);
}

DrawFileContents ReadDrawCsv(RegularFile& file, std::string_view fileName, std::size_t blockSize) {
  DrawCsvParser parser(fileName, file.SizeAtOpening());
  std::size_t capacity = blockSize;
  auto buffer = UnfilledBytes(capacity);
  // The start of a line not yet ended, kept at the front of the buffer.
  std::size_t kept = 0;
  while (true) {
    if (kept == capacity) {
      // A line longer than the buffer: only a damaged file has one.
      auto larger = UnfilledBytes(capacity * 2);
      std::copy_n(buffer.get(), kept, larger.get());
      buffer = std::move(larger);
      capacity *= 2;
    }
    const std::ptrdiff_t n = file.Read(buffer.get() + kept, capacity - kept);
    // A fault of the file outweighs one of its text, as when the whole
    // file is read first: after a fault of the text the rest is still read.
    if (n < 0) return FileFault(fileName, file.Reason());
    if (n == 0) break;
    const std::size_t filled = kept + static_cast<std::size_t>(n);
    const std::size_t used = parser.ReadLines(std::string_view(buffer.get(), filled));
    kept = filled - used;
    std::memmove(buffer.get(), buffer.get() + used, kept);
  }
  return parser.Finish(std::string_view(buffer.get(), kept));
}

DrawFileContents ReadDrawCsvFile(const std::string& path) {
  RegularFile file(path);
  return ReadDrawCsv(file, path);
}
