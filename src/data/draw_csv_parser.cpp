#include "data/draw_csv_parser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "data/csv_text.h"
#include "data/draw_calendar.h"
#include "data/draw_store.h"

namespace {

using Csv::AllDigits;
using Csv::DigitsValue;
using Csv::Quoted;

// The longest well-formed row: the date and five two-digit numbers after
// their commas; with CRLF after it, the most a well-formed line takes.
constexpr std::size_t kLongestRow = 10 + 5 * 3;
constexpr std::size_t kLongestRowLine = kLongestRow + 2;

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

// Reads the fields of a well-formed row at `at`: the date text expected, then
// five numbers of one or two digits after their commas that make a draw.
// Returns where the fields end, or null for any other text, which CheckRow
// then explains; it accepts no row that CheckRow refuses. Reads at most
// kLongestRow bytes, and decides with the flags of every byte gathered
// rather than a branch for each, since every row of a history comes here.
const char* ReadRowFields(const char* at, const char* expectedDate, DrawNumbers& numbers) {
  std::uint64_t head = 0;
  std::uint64_t expectedHead = 0;
  std::uint16_t tail = 0;
  std::uint16_t expectedTail = 0;
  std::memcpy(&head, at, sizeof head);
  std::memcpy(&expectedHead, expectedDate, sizeof expectedHead);
  std::memcpy(&tail, at + sizeof head, sizeof tail);
  std::memcpy(&expectedTail, expectedDate + sizeof expectedHead, sizeof expectedTail);
  bool bad = head != expectedHead || tail != expectedTail;
  // Bit v is set for each number v; a bit set twice is a repeated number.
  std::uint64_t seen = 0;
  std::uint64_t repeated = 0;
  // Nonzero when a field does not start with a comma.
  unsigned notComma = 0;
  const unsigned char* field = reinterpret_cast<const unsigned char*>(at) + IsoDateWalk::kSize;
#pragma GCC unroll 5
  for (std::uint8_t& number : numbers) {
    const unsigned first = field[1] - unsigned{'0'};
    const unsigned second = field[2] - unsigned{'0'};
    // One digit or two are about as common, so no branch tells them apart.
    const unsigned twoDigits = second < 10 ? 1 : 0;
    const unsigned twoDigitMask = 0u - twoDigits;
    const unsigned value = ((first * 10 + second) & twoDigitMask) | (first & ~twoDigitMask);
    notComma |= field[0] ^ unsigned { ',' };
    bad |= (first >= 10) | (value > 35);
    const std::uint64_t bit = std::uint64_t{1} << (value & 63);
    repeated |= seen & bit;
    seen |= bit;
    number = static_cast<std::uint8_t>(value);
    field += 2 + twoDigits;
  }
  // Only zeros may repeat, and a zero only as one of the five of a missing draw.
  bad |= notComma != 0 || (repeated & ~std::uint64_t{1}) != 0 || ((seen & 1) != 0 && seen != 1);
  return bad ? nullptr : reinterpret_cast<const char*>(field);
}

bool OnlyLineEnds(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
}

}  // namespace

DrawCsvParser::DrawCsvParser(std::string_view fileName, std::size_t sizeHint) : fileName_(fileName) {
  // A row takes at least 20 bytes.
  result_.history.reserve(std::min(sizeHint / 20, static_cast<std::size_t>(kMaxDrawCount)));
}

std::size_t DrawCsvParser::ReadLines(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* at = begin;
  while (true) {
    if (state_ == State::kRows) at = ReadWellFormedRows(at, end);
    if (state_ == State::kFailed) return text.size();
    if (state_ == State::kOnlyLineEnds) {
      ReadOnlyLineEnds(std::string_view(at, static_cast<std::size_t>(end - at)));
      return text.size();
    }
    const void* lineEnd = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
    if (lineEnd == nullptr) return static_cast<std::size_t>(at - begin);
    const char* const next = static_cast<const char*>(lineEnd) + 1;
    ReadLine(std::string_view(at, static_cast<std::size_t>(next - 1 - at)));
    at = next;
  }
}

DrawFileContents DrawCsvParser::Finish(std::string_view lastLine) {
  if (state_ == State::kOnlyLineEnds) {
    ReadOnlyLineEnds(lastLine);
  } else if (state_ == State::kFirstLine && (lastLine.empty() || lastLine == Csv::kByteOrderMark)) {
    Fail(1, "the file is empty");
  } else if (state_ != State::kFailed && !lastLine.empty()) {
    ReadLine(lastLine);
  }
  if (state_ == State::kHeader) {
    Fail(line_ + 1, "the header line date,n1,n2,n3,n4,n5 is missing");
  } else if ((state_ == State::kRows || state_ == State::kOnlyLineEnds) &&
             result_.history.size() < static_cast<std::size_t>(kRecentCount)) {
    const int lastLineRead = state_ == State::kOnlyLineEnds ? firstBlankLine_ : line_;
    Fail(lastLineRead + 1, "the file ends after " + std::to_string(result_.history.size()) +
                               " draws; a saved history holds at least 312");
  }
  return std::move(result_);
}

const char* DrawCsvParser::ReadWellFormedRows(const char* at, const char* end) {
  std::vector<DrawNumbers>& history = result_.history;
  while (static_cast<std::size_t>(end - at) >= kLongestRowLine &&
         history.size() < static_cast<std::size_t>(kMaxDrawCount)) {
    DrawNumbers numbers;
    const char* const fieldsEnd = ReadRowFields(at, date_.Text(), numbers);
    if (fieldsEnd == nullptr) break;
    const bool crlf = fieldsEnd[0] == '\r';
    if (fieldsEnd[crlf ? 1 : 0] != '\n') break;
    history.push_back(numbers);
    date_.Next();
    ++line_;
    at = fieldsEnd + (crlf ? 2 : 1);
  }
  return at;
}

void DrawCsvParser::ReadLine(std::string_view line) {
  ++line_;
  if (state_ == State::kFirstLine && line.starts_with(Csv::kByteOrderMark)) {
    line.remove_prefix(Csv::kByteOrderMark.size());
  }
  if (line.ends_with('\r')) line.remove_suffix(1);
  switch (state_) {
    case State::kFirstLine:
      if (line.starts_with('#')) {
        state_ = State::kHeader;
        return;
      }
      [[fallthrough]];
    case State::kHeader:
      if (line != kDrawFileHeader) {
        Fail(line_, "expected the header line date,n1,n2,n3,n4,n5, found " + Quoted(line));
      } else {
        state_ = State::kRows;
      }
      return;
    case State::kRows:
      ReadRow(line);
      return;
    case State::kOnlyLineEnds:
    case State::kFailed:
      return;
  }
}

void DrawCsvParser::ReadRow(std::string_view row) {
  if (row.empty()) {
    // Blank lines are tolerated only at the very end of the file.
    state_ = State::kOnlyLineEnds;
    firstBlankLine_ = line_;
    return;
  }
  const int index = static_cast<int>(result_.history.size());
  if (index >= kMaxDrawCount) {
    Fail(line_, "more than 28064 draws; the calendar ends with draw 28064 on 2081-09-16");
    return;
  }
  DrawNumbers numbers;
  bool wellFormed = false;
  if (row.size() <= kLongestRow) {
    // A row at the end of the text: read from a copy with room after it.
    std::array<char, kLongestRowLine> copy{};
    std::copy(row.begin(), row.end(), copy.begin());
    wellFormed = ReadRowFields(copy.data(), date_.Text(), numbers) == copy.data() + row.size();
  }
  if (!wellFormed) {
    std::array<std::string_view, 6> fields;
    const std::size_t count = SplitRow(row, fields);
    if (count != fields.size()) {
      Fail(line_, "expected 6 fields (date,n1,n2,n3,n4,n5), found " + std::to_string(count));
      return;
    }
    std::string reason = CheckRow(fields, index, numbers);
    if (!reason.empty()) {
      Fail(line_, std::move(reason));
      return;
    }
  }
  result_.history.push_back(numbers);
  date_.Next();
}

void DrawCsvParser::ReadOnlyLineEnds(std::string_view text) {
  if (!OnlyLineEnds(text)) Fail(firstBlankLine_, "empty line");
}

void DrawCsvParser::Fail(int atLine, std::string reason) {
  result_ = DrawFileContents{};
  result_.error.file = std::string(fileName_);
  result_.error.line = atLine;
  result_.error.reason = std::move(reason);
  state_ = State::kFailed;
}
