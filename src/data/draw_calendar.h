#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The date of a draw; weekday 0 = Sunday .. 6 = Saturday (a draw is 1..6).
struct DrawDate {
  std::int16_t year = 0;
  std::int16_t month = 0;
  std::int16_t day = 0;
  std::int16_t weekday = 0;
  bool operator==(const DrawDate&) const = default;
};

inline constexpr std::int16_t kLastCalendarIndex = 28063;

extern const std::array<std::string_view, 7> DayNames;     // "Sunday".."Saturday"
extern const std::array<std::string_view, 13> MonthNames;  // [1..12]
extern const std::array<std::int16_t, 13> MonthLengths;    // [1..12]
extern const std::string_view DayNumberLine;               // " 1 2 3 ... 31"

DrawDate DateOfDraw(std::int16_t index);
std::int16_t DaysInMonth(std::int16_t year, std::int16_t month);
// The date of the draw after the one on date: the next day, Monday after a
// Saturday. DateOfNextDraw(DateOfDraw(i)) == DateOfDraw(i + 1), without the
// day count, for walking through a whole history. Inline, and the month's
// length only looked up past day 28: reading a history takes a step a row.
inline DrawDate DateOfNextDraw(const DrawDate& date) {
  const bool saturday = date.weekday == 6;
  DrawDate next = date;
  next.weekday = static_cast<std::int16_t>(saturday ? 1 : date.weekday + 1);
  next.day = static_cast<std::int16_t>(date.day + (saturday ? 2 : 1));
  if (next.day > 28) {
    const std::int16_t length = DaysInMonth(date.year, date.month);
    if (next.day > length) {
      next.day = static_cast<std::int16_t>(next.day - length);
      if (++next.month > 12) {
        next.month = 1;
        ++next.year;
      }
    }
  }
  return next;
}
std::int16_t FirstWeekdayOfMonth(std::int16_t year, std::int16_t month);  // 1 = Sunday .. 7

// MonthGrid(y, m).cell[r][c], rows 0..5 and columns 0..6 (Sunday first):
// the day number, or 0 for an empty cell. CellText gives its two characters.
struct MonthGridCells {
  std::array<std::array<std::int16_t, 7>, 6> cell{};
  std::string CellText(int row, int column) const;
};
MonthGridCells MonthGrid(std::int16_t year, std::int16_t month);

std::string DrawDateText(std::int16_t index, int weekdayGap);
std::string DrawDateCaption(std::int16_t index);
std::string MonthHeading(std::int16_t year, std::int16_t month);

// The ISO date of a draw, "1992-01-27", as the saved history writes it.
std::string DrawDateIso(std::int16_t index);
