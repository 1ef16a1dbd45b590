#include "data/draw_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "data/csv_text.h"
#include "data/draw_calendar.h"
#include "data/draw_store.h"

namespace {

using Csv::AllDigits;
using Csv::DigitsValue;
using Csv::Quoted;

constexpr std::string_view kTitleLine = "# Tesk 'Cash 5' Lottery Analyzer draw history";
// Far above the longest valid file (28064 rows of at most 25 bytes); a
// larger file is refused before it is read into memory.
constexpr off_t kLargestFile = off_t{16} * 1024 * 1024;

struct Parser {
  std::string_view text;
  std::string_view fileName;
  std::size_t offset = 0;
  int line = 0;

  bool AtEnd() const { return offset >= text.size(); }

  std::string_view NextLine() {
    ++line;
    return Csv::NextLine(text, offset);
  }

  DrawFileContents Fail(int atLine, std::string reason) const {
    DrawFileContents result;
    result.error.file = std::string(fileName);
    result.error.line = atLine;
    result.error.reason = std::move(reason);
    return result;
  }
};

// Splits a row into exactly six fields; returns the number found otherwise.
std::size_t SplitRow(std::string_view row, std::array<std::string_view, 6>& fields) {
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = row.find(',', start);
    const std::string_view field =
        row.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (count < fields.size()) fields[count] = field;
    ++count;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return count;
}

// Why a row's fields are not the draw of this index, or empty.
std::string CheckRow(const std::array<std::string_view, 6>& fields, int index, DrawNumbers& numbers) {
  const std::string_view date = fields[0];
  const std::optional<Csv::IsoDate> parsed = Csv::ParseIsoDate(date);
  if (!parsed) return "the date " + Quoted(date) + " is not written as YYYY-MM-DD";
  const DrawDate expected = DateOfDraw(static_cast<std::int16_t>(index));
  if (parsed->year != expected.year || parsed->month != expected.month || parsed->day != expected.day) {
    return "the date " + std::string(date) + " is not the date of draw index " + std::to_string(index) +
           " (" + DrawDateIso(static_cast<std::int16_t>(index)) + ")";
  }
  std::array<bool, 36> seen{};
  int zeros = 0;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    const std::string_view field = fields[k + 1];
    if (field.size() > 2 || !AllDigits(field) || DigitsValue(field) > 35) {
      return "n" + std::to_string(k + 1) + " " + Quoted(field) + " is not a number from 0 to 35";
    }
    const int n = DigitsValue(field);
    numbers[k] = static_cast<std::uint8_t>(n);
    if (n == 0) {
      ++zeros;
    } else if (seen[static_cast<std::size_t>(n)]) {
      return "the number " + std::to_string(n) + " appears twice in one draw";
    } else {
      seen[static_cast<std::size_t>(n)] = true;
    }
  }
  if (zeros != 0 && zeros != 5) {
    return "a draw is five zeros (missing) or five numbers from 1 to 35, not a mix of both";
  }
  return {};
}

void WriteTwoDigits(char* out, int value) {
  out[0] = static_cast<char>('0' + value / 10);
  out[1] = static_cast<char>('0' + value % 10);
}

// The ISO date text "YYYY-MM-DD" of draw 0, 1, 2, ... in turn; only the parts
// that change are written again, since a whole history is walked this way.
class IsoDateWalk {
 public:
  IsoDateWalk() : date_(DateOfDraw(0)) {
    WriteTwoDigits(text_, date_.year / 100);
    WriteTwoDigits(text_ + 2, date_.year % 100);
    text_[4] = '-';
    WriteTwoDigits(text_ + 5, date_.month);
    text_[7] = '-';
    WriteTwoDigits(text_ + 8, date_.day);
  }

  void Next() {
    const DrawDate next = DateOfNextDraw(date_);
    if (next.year != date_.year) {
      WriteTwoDigits(text_, next.year / 100);
      WriteTwoDigits(text_ + 2, next.year % 100);
    }
    if (next.month != date_.month) WriteTwoDigits(text_ + 5, next.month);
    WriteTwoDigits(text_ + 8, next.day);
    date_ = next;
  }

  const char* Text() const { return text_; }
  static constexpr std::size_t kSize = 10;

 private:
  DrawDate date_;
  char text_[kSize];
};

// Reads a well-formed row of the date expected without building any text.
// It accepts no row that CheckRow refuses; a row it does not accept goes to
// CheckRow, which says what is wrong.
bool ReadWellFormedRow(std::string_view row, const char* expectedDate, DrawNumbers& numbers) {
  if (row.size() < 20 || std::memcmp(row.data(), expectedDate, 10) != 0) return false;
  std::size_t pos = 10;
  std::uint64_t seen = 0;
  int zeros = 0;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (pos >= row.size() || row[pos] != ',') return false;
    ++pos;
    int digits = 0;
    int value = 0;
    while (pos < row.size() && digits < 3 && row[pos] >= '0' && row[pos] <= '9') {
      value = value * 10 + (row[pos] - '0');
      ++pos;
      ++digits;
    }
    if (digits == 0 || digits > 2 || value > 35) return false;
    if (value == 0) {
      ++zeros;
    } else {
      if ((seen >> value) & 1u) return false;
      seen |= std::uint64_t{1} << value;
    }
    numbers[k] = static_cast<std::uint8_t>(value);
  }
  return pos == row.size() && (zeros == 0 || zeros == 5);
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
  Parser parser{text, fileName};
  if (parser.text.starts_with(Csv::kByteOrderMark)) parser.offset = Csv::kByteOrderMark.size();
  if (parser.AtEnd()) return parser.Fail(1, "the file is empty");

  std::string_view header = parser.NextLine();
  if (header.starts_with('#')) {
    if (parser.AtEnd()) return parser.Fail(parser.line + 1, "the header line date,n1,n2,n3,n4,n5 is missing");
    header = parser.NextLine();
  }
  if (header != kDrawFileHeader) {
    return parser.Fail(parser.line, "expected the header line date,n1,n2,n3,n4,n5, found " + Quoted(header));
  }

  DrawFileContents result;
  result.history.reserve(parser.text.size() / 20);
  std::array<std::string_view, 6> fields;
  IsoDateWalk date;
  while (!parser.AtEnd()) {
    const std::string_view row = parser.NextLine();
    if (row.empty()) {
      // Blank lines are tolerated only at the very end of the file.
      if (parser.text.find_first_not_of("\r\n", parser.offset) == std::string_view::npos) break;
      return parser.Fail(parser.line, "empty line");
    }
    const int index = static_cast<int>(result.history.size());
    if (index >= kMaxDrawCount) {
      return parser.Fail(parser.line,
                         "more than 28064 draws; the calendar ends with draw 28064 on 2081-09-16");
    }
    if (index > 0) date.Next();
    DrawNumbers numbers;
    if (!ReadWellFormedRow(row, date.Text(), numbers)) {
      const std::size_t count = SplitRow(row, fields);
      if (count != fields.size()) {
        return parser.Fail(parser.line,
                           "expected 6 fields (date,n1,n2,n3,n4,n5), found " + std::to_string(count));
      }
      std::string reason = CheckRow(fields, index, numbers);
      if (!reason.empty()) return parser.Fail(parser.line, std::move(reason));
    }
    result.history.push_back(numbers);
  }
  if (result.history.size() < static_cast<std::size_t>(kRecentCount)) {
    return parser.Fail(parser.line + 1, "the file ends after " + std::to_string(result.history.size()) +
                                            " draws; a saved history holds at least 312");
  }
  return result;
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
  FileBytes result;
  // O_NONBLOCK keeps a FIFO from blocking the open; fstat below refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.errnoValue = errno;
    if (errno == ELOOP) {
      result.reason = "is a symbolic link; a saved history must be a regular file";
    } else if (errno == ENOENT) {
      result.reason = "does not exist";
    } else {
      result.reason = std::string("cannot be opened: ") + std::strerror(errno);
    }
    return result;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    result.errnoValue = errno;
    result.reason = std::string("cannot be examined: ") + std::strerror(errno);
  } else if (S_ISFIFO(st.st_mode)) {
    result.reason = "is a FIFO (named pipe), not a regular file";
  } else if (S_ISDIR(st.st_mode)) {
    result.reason = "is a folder, not a regular file";
  } else if (!S_ISREG(st.st_mode)) {
    result.reason = "is not a regular file";
  } else if (st.st_size > kLargestFile) {
    result.reason = "is larger than 16 MiB, far too large for a saved history";
  } else {
    result.bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t filled = 0;
    while (true) {
      if (filled == result.bytes.size()) {
        // The file may have grown since fstat; read on until the end.
        if (result.bytes.size() > static_cast<std::size_t>(kLargestFile)) {
          result.reason = "is larger than 16 MiB, far too large for a saved history";
          break;
        }
        result.bytes.resize(result.bytes.size() + 4096);
      }
      const ssize_t n = ::read(fd, result.bytes.data() + filled, result.bytes.size() - filled);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.errnoValue = errno;
        result.reason = std::string("cannot be read: ") + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      filled += static_cast<std::size_t>(n);
    }
    result.bytes.resize(filled);
  }
  ::close(fd);
  if (!result.reason.empty()) result.bytes.clear();
  return result;
}

DrawFileContents ParseDrawFileBytes(const FileBytes& file, const std::string& path) {
  if (file.reason.empty()) return ParseDrawCsv(file.bytes, path);
  DrawFileContents result;
  result.error.file = path;
  result.error.reason = file.reason;
  return result;
}

DrawFileContents ReadDrawCsvFile(const std::string& path) {
  return ParseDrawFileBytes(ReadRegularFile(path), path);
}
