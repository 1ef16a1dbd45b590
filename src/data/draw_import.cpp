#include "data/draw_import.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "data/csv_text.h"
#include "data/draw_calendar.h"
#include "data/draw_store.h"

namespace {

using Csv::AllDigits;
using Csv::DigitsValue;
using Csv::Quoted;

// Days since 1970-01-01 of a proleptic Gregorian date.
long DaysFromCivil(long y, long m, long d) {
  y -= m <= 2 ? 1 : 0;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yearOfEra = y - era * 400;
  const long dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

bool IsLeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int MonthDays(int y, int m) {
  static constexpr std::array<int, 13> kLengths{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kLengths[static_cast<std::size_t>(m)];
}

std::string_view Trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  s = s.substr(first, s.find_last_not_of(" \t") - first + 1);
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(Trimmed(line.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x) == y;
         });
}

// The index of a row's date field, or the reason it has none.
DrawIndexOfDate IndexOfDateField(std::string_view date) {
  const std::optional<Csv::IsoDate> parsed = Csv::ParseIsoDate(date);
  if (!parsed) return {-1, "the date " + Quoted(date) + " is not written as YYYY-MM-DD"};
  DrawIndexOfDate result = IndexOfDate(parsed->year, parsed->month, parsed->day);
  if (!result.reason.empty()) result.reason = std::string(date) + " " + result.reason;
  return result;
}

// Reads the five numbers of a row, ascending; empty on success, else why not.
std::string ReadNumbers(const std::vector<std::string_view>& fields, DrawNumbers& numbers) {
  int zeros = 0;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    const std::string_view field = fields[k + 1];
    if (!AllDigits(field) || field.size() > 2 || DigitsValue(field) > 35) {
      return "n" + std::to_string(k + 1) + " " + Quoted(field) + " is not a number from 1 to 35";
    }
    numbers[k] = static_cast<std::uint8_t>(DigitsValue(field));
    if (numbers[k] == 0) ++zeros;
  }
  if (zeros == 5) return {};
  if (zeros != 0) return "0 is not a number from 1 to 35 (a missing draw is written as five zeros)";
  std::sort(numbers.begin(), numbers.end());
  for (std::size_t k = 1; k < numbers.size(); ++k) {
    if (numbers[k] == numbers[k - 1]) {
      return "the number " + std::to_string(numbers[k]) + " appears twice in one draw";
    }
  }
  return {};
}

class Checker {
 public:
  explicit Checker(int problemLimit) : limit_(problemLimit) {}

  void Problem(int line, std::string reason) {
    ++result_.problemCount;
    if (static_cast<int>(result_.problems.size()) < limit_) {
      result_.problems.push_back({line, std::move(reason)});
    }
  }

  void Header(int line, std::string_view text) {
    const std::vector<std::string_view> fields = Fields(text);
    if (!fields.empty() && !fields[0].empty() && fields[0][0] >= '0' && fields[0][0] <= '9') {
      // A row where the header belongs: say so, and check the row as well.
      Problem(line, "the header line date,n1,n2,n3,n4,n5 is missing before the first row");
      Row(line, text);
    } else if (fields.size() != 6 || !EqualsIgnoringCase(fields[0], "date")) {
      Problem(line, "expected the header line date,n1,n2,n3,n4,n5, found " + Quoted(text));
    }
  }

  void Row(int line, std::string_view text) {
    const std::vector<std::string_view> fields = Fields(text);
    if (fields.size() != 6) {
      Problem(line, "expected 6 fields (date,n1,n2,n3,n4,n5), found " + std::to_string(fields.size()));
      return;
    }
    const DrawIndexOfDate date = IndexOfDateField(fields[0]);
    if (!date.reason.empty()) {
      Problem(line, date.reason);
      return;
    }
    DrawNumbers numbers;
    if (std::string reason = ReadNumbers(fields, numbers); !reason.empty()) {
      Problem(line, std::move(reason));
      return;
    }
    int& firstLine = lineOfIndex_[static_cast<std::size_t>(date.index)];
    if (firstLine != 0) {
      Problem(line, "the date " + std::string(fields[0]) + " appears twice (also on line " +
                        std::to_string(firstLine) + ")");
      return;
    }
    firstLine = line;
    ++result_.rows;
    if (date.index >= static_cast<int>(draws_.size()))
      draws_.resize(static_cast<std::size_t>(date.index) + 1);
    draws_[static_cast<std::size_t>(date.index)] = numbers;
  }

  ResultsImport Finish(int lastLine, bool sawHeader) {
    if (!sawHeader) {
      Problem(lastLine == 0 ? 1 : lastLine, "the file is empty: no header line and no rows");
    } else if (result_.rows == 0 && result_.problemCount == 0) {
      Problem(0, "the file holds no draws, only its header");
    } else if (result_.rows > 0 && draws_.size() < static_cast<std::size_t>(kRecentCount)) {
      const auto last = static_cast<std::int16_t>(draws_.size() - 1);
      Problem(0, "the results end with draw " + std::to_string(last + 1) + " on " + DrawDateIso(last) +
                     "; a history holds at least 312 draws, so the file must reach " +
                     DrawDateIso(kRecentCount - 1) + " or later");
    }
    if (result_.Ok()) {
      result_.filled = static_cast<int>(draws_.size()) - result_.rows;
      result_.history = std::move(draws_);
    }
    return std::move(result_);
  }

 private:
  int limit_;
  ResultsImport result_;
  std::vector<DrawNumbers> draws_;
  std::vector<int> lineOfIndex_ = std::vector<int>(kMaxDrawCount, 0);
};

}  // namespace

DrawIndexOfDate IndexOfDate(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > MonthDays(year, month)) {
    return {-1, "is not a date of the calendar"};
  }
  const long days = DaysFromCivil(year, month, day) - DaysFromCivil(1992, 1, 27);
  if (days < 0) return {-1, "comes before the first draw on Monday 1992-01-27"};
  // Day 0 is a Monday, so day 6 of every week is a Sunday.
  if (days % 7 == 6) return {-1, "is a Sunday; there are draws only from Monday to Saturday"};
  const long index = days / 7 * 6 + days % 7;
  if (index > kLastCalendarIndex) {
    return {-1, "comes after " + DrawDateIso(kLastCalendarIndex) + ", the last draw date of the calendar"};
  }
  return {static_cast<int>(index), {}};
}

ResultsImport ParseResultsCsv(std::string_view text, int problemLimit) {
  Checker checker(problemLimit);
  if (text.starts_with(Csv::kByteOrderMark)) text.remove_prefix(Csv::kByteOrderMark.size());
  bool sawHeader = false;
  int line = 0;
  std::size_t offset = 0;
  while (offset < text.size()) {
    const std::string_view l = Csv::NextLine(text, offset);
    ++line;
    if (Trimmed(l).empty() || l.starts_with('#')) continue;
    if (!sawHeader) {
      sawHeader = true;
      checker.Header(line, l);
    } else {
      checker.Row(line, l);
    }
  }
  return checker.Finish(line, sawHeader);
}

void KeepStoredOrder(std::vector<DrawNumbers>& imported, std::span<const DrawNumbers> current) {
  const std::size_t common = std::min(imported.size(), current.size());
  for (std::size_t i = 0; i < common; ++i) {
    DrawNumbers sorted = current[i];
    std::sort(sorted.begin(), sorted.end());
    if (sorted == imported[i]) imported[i] = current[i];
  }
}

std::string ImportProblemText(std::string_view file, const ImportProblem& problem) {
  std::string text(file);
  if (problem.line > 0) text += ", line " + std::to_string(problem.line);
  return text + ": " + problem.reason;
}
