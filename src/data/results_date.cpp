#include "data/results_date.h"

#include <array>
#include <optional>
#include <vector>

namespace {

constexpr std::array<std::string_view, 7> kDayNames{"sunday",   "monday", "tuesday", "wednesday",
                                                    "thursday", "friday", "saturday"};
constexpr std::array<std::string_view, 12> kMonthNames{"january",   "february", "march",    "april",
                                                       "may",       "june",     "july",     "august",
                                                       "september", "october",  "november", "december"};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

// The index of a full or three-letter name ("feb", "feb.", "february"), if any.
template <std::size_t N>
std::optional<int> NameIndex(std::string_view word, const std::array<std::string_view, N>& names) {
  std::string w = Lower(word);
  if (w.size() == 4 && w.back() == '.') w.pop_back();
  for (std::size_t k = 0; k < N; ++k) {
    if (w == names[k] || (w.size() == 3 && names[k].starts_with(w))) return static_cast<int>(k);
  }
  return std::nullopt;
}

bool IsDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int Value(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value < 100000 ? value * 10 + (c - '0') : value;
  return value;
}

// The words of a date text: runs of letters, runs of digits; blanks and
// commas only part them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ' || text[at] == ',' || text[at] == '\t') {
      ++at;
      continue;
    }
    const std::size_t start = at;
    while (at < text.size() && text[at] != ' ' && text[at] != ',' && text[at] != '\t') ++at;
    words.push_back(text.substr(start, at - start));
  }
  return words;
}

// A day number, with an ordinal ending allowed ("26th").
std::optional<int> DayNumber(std::string_view word) {
  if (word.size() > 2) {
    const std::string end = Lower(word.substr(word.size() - 2));
    if (end == "st" || end == "nd" || end == "rd" || end == "th") word.remove_suffix(2);
  }
  if (!IsDigits(word) || word.size() > 2) return std::nullopt;
  return Value(word);
}

DateText TwoDigitYear(DateText date) {
  date.reason = "has a two-digit year; write the year with four digits";
  return date;
}

// "1997-02-26", "2/26/1997", "26.2.1997": three digit groups and two equal separators.
DateText NumericDate(std::string_view text) {
  DateText date;
  const std::size_t cut = text.find_first_of("-/.");
  if (cut == std::string_view::npos) return date;
  const char separator = text[cut];
  const std::size_t cut2 = text.find(separator, cut + 1);
  if (cut2 == std::string_view::npos || text.find_first_of("-/.", cut2 + 1) != std::string_view::npos) {
    return date;
  }
  const std::string_view a = text.substr(0, cut);
  const std::string_view b = text.substr(cut + 1, cut2 - cut - 1);
  const std::string_view c = text.substr(cut2 + 1);
  if (!IsDigits(a) || !IsDigits(b) || !IsDigits(c) || b.size() > 2) return date;
  if (a.size() == 4 && c.size() <= 2 && separator != '.') {
    date.form = DateText::Form::kYearFirst;
    date.year = Value(a);
    date.first = Value(b);
    date.second = Value(c);
    return date;
  }
  if (a.size() > 2 || separator == '-') return date;
  date.form = separator == '/' ? DateText::Form::kSlashed : DateText::Form::kDotted;
  date.first = Value(a);
  date.second = Value(b);
  date.year = Value(c);
  if (c.size() == 2) return TwoDigitYear(date);
  if (c.size() != 4) date.form = DateText::Form::kNone;
  return date;
}

// "February 26, 1997", "Feb 26 1997", "26 February 1997".
DateText NamedDate(const std::vector<std::string_view>& words, std::size_t from) {
  DateText date;
  if (words.size() - from != 3) return date;
  std::optional<int> month = NameIndex(words[from], kMonthNames);
  std::optional<int> day = DayNumber(words[from + 1]);
  if (!month || !day) {
    day = DayNumber(words[from]);
    month = NameIndex(words[from + 1], kMonthNames);
  }
  const std::string_view year = words[from + 2];
  if (!month || !day || !IsDigits(year)) return date;
  date.form = DateText::Form::kNamed;
  date.first = *month + 1;
  date.second = *day;
  date.year = Value(year);
  if (year.size() == 2) return TwoDigitYear(date);
  if (year.size() != 4) date.form = DateText::Form::kNone;
  return date;
}

}  // namespace

DateText ReadDateText(std::string_view text) {
  const std::vector<std::string_view> words = Words(text);
  if (words.empty()) return {};
  std::size_t from = 0;
  std::optional<int> weekday = NameIndex(words[0], kDayNames);
  if (weekday) from = 1;
  DateText date = words.size() - from == 1 ? NumericDate(words[from]) : NamedDate(words, from);
  if (date.form != DateText::Form::kNone && weekday) date.weekday = *weekday;
  return date;
}

CalendarDay DayOfDateText(const DateText& date, SlashedOrder order) {
  const bool dayFirst = date.form == DateText::Form::kDotted ||
                        (date.form == DateText::Form::kSlashed && order == SlashedOrder::kDayFirst);
  return dayFirst ? CalendarDay{date.year, date.second, date.first}
                  : CalendarDay{date.year, date.first, date.second};
}

bool IsCalendarDay(int year, int month, int day) {
  static constexpr std::array<int, 13> kLengths{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= (month == 2 && leap ? 29 : kLengths[static_cast<std::size_t>(month)]);
}
