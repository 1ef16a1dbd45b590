#include "data/draw_calendar.h"

#include <cstdio>

const std::array<std::string_view, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
const std::array<std::string_view, 13> MonthNames{"",        "January",  "February", "March",  "April",
                                                  "May",     "June",     "July",     "August", "September",
                                                  "October", "November", "December"};
const std::array<std::int16_t, 13> MonthLengths{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const std::string_view DayNumberLine = " 1 2 3 4 5 6 7 8 910111213141516171819202122232425262728293031";

namespace {

// Every year of the calendar's range divisible by 4 is a leap year (2000 is one).
bool IsLeapYear(int year) {
  return year % 4 == 0;
}

std::string TwoCharacterDay(int day) {
  return std::string(DayNumberLine.substr(static_cast<std::size_t>(2 * day - 2), 2));
}

}  // namespace

DrawDate DateOfDraw(std::int16_t index) {
  int d = (index / 6) * 7 + 27 + index % 6;
  int year = 1992;
  int month = 1;
  while (d > 2922) {
    d -= 2922;
    year += 8;
  }
  while (d > 1461) {
    d -= 1461;
    year += 4;
  }
  while (d > DaysInMonth(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month))) {
    d -= DaysInMonth(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month));
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  return DrawDate{static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                  static_cast<std::int16_t>(d), static_cast<std::int16_t>(index % 6 + 1)};
}

std::int16_t DaysInMonth(std::int16_t year, std::int16_t month) {
  if (month == 2 && IsLeapYear(year)) return 29;
  return MonthLengths[static_cast<std::size_t>(month)];
}

std::int16_t FirstWeekdayOfMonth(std::int16_t year, std::int16_t month) {
  // Integer forms of Trunc(1.25 Y), Trunc(2.59 (m - 2)) and Trunc(0.01 (Y - 2000)),
  // which give the same values without the rounding of a binary fraction.
  static constexpr std::array<int, 15> kMonthTerm{0, 0, 0, 2, 5, 7, 10, 12, 15, 18, 20, 23, 25, 28, 31};
  int y = year;
  int m = month;
  if (month < 3) {
    y = year - 1;
    m = month + 12;
  }
  const int c = y > 2000 ? 1 : 0;
  const int w = (y + y / 4) + kMonthTerm[static_cast<std::size_t>(m)] - c * ((y - 2000) / 100);
  return static_cast<std::int16_t>(w % 7 + 1);
}

std::string MonthGridCells::CellText(int row, int column) const {
  const int day = cell[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  return day == 0 ? std::string("  ") : TwoCharacterDay(day);
}

MonthGridCells MonthGrid(std::int16_t year, std::int16_t month) {
  const int first = FirstWeekdayOfMonth(year, month);
  const int length = DaysInMonth(year, month);
  MonthGridCells grid;
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const int d = 7 * (r - 1) + c - first + 1;
      if (d >= 1 && d <= length) {
        grid.cell[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] =
            static_cast<std::int16_t>(d);
      }
    }
  }
  return grid;
}

std::string DrawDateText(std::int16_t index, int weekdayGap) {
  const DrawDate date = DateOfDraw(index);
  std::string text(DayNames[static_cast<std::size_t>(date.weekday)]);
  text.append(static_cast<std::size_t>(weekdayGap), ' ');
  text += MonthNames[static_cast<std::size_t>(date.month)];
  text += ' ';
  text += TwoCharacterDay(date.day);
  text += ", ";
  text += std::to_string(date.year);
  return text;
}

std::string DrawDateCaption(std::int16_t index) {
  std::string caption = DrawDateText(index, 1);
  if (caption.size() < 29) caption.append(29 - caption.size(), ' ');
  caption += " (";
  caption += std::to_string(index + 1);
  caption += index == 0 ? " Draw)" : " Draws)";
  return caption;
}

std::string MonthHeading(std::int16_t year, std::int16_t month) {
  return std::string(MonthNames[static_cast<std::size_t>(month)]) + "  " + std::to_string(year);
}

std::string DrawDateIso(std::int16_t index) {
  const DrawDate date = DateOfDraw(index);
  char text[24];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}
