#include "data/draw_calendar.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(DateOfDraw, TellingDates) {
  struct Case {
    std::int16_t index;
    DrawDate date;
  };
  const Case cases[] = {
      {0, {1992, 1, 27, 1}},    {5, {1992, 2, 1, 6}},     {29, {1992, 2, 29, 6}},    {291, {1992, 12, 31, 4}},
      {292, {1993, 1, 1, 5}},   {293, {1993, 1, 2, 6}},   {1543, {1996, 12, 31, 2}}, {1592, {1997, 2, 26, 3}},
      {1593, {1997, 2, 27, 4}}, {2533, {2000, 2, 29, 2}}, {28063, {2081, 9, 16, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(DateOfDraw(c.index), c.date) << c.index;
}

TEST(DateOfDraw, AgreesWithTheSystemCalendarOverTheWholeRange) {
  // Every draw index, against timegm's day arithmetic: six draws a week,
  // Monday to Saturday, from Monday January 27, 1992.
  for (int i = 0; i <= kLastCalendarIndex; ++i) {
    std::tm day{};
    day.tm_year = 92;
    day.tm_mon = 0;
    day.tm_mday = 27 + (i / 6) * 7 + i % 6;
    day.tm_hour = 12;
    const std::time_t t = timegm(&day);
    std::tm expected{};
    gmtime_r(&t, &expected);
    const DrawDate date = DateOfDraw(static_cast<std::int16_t>(i));
    ASSERT_EQ(date, (DrawDate{static_cast<std::int16_t>(expected.tm_year + 1900),
                              static_cast<std::int16_t>(expected.tm_mon + 1),
                              static_cast<std::int16_t>(expected.tm_mday),
                              static_cast<std::int16_t>(expected.tm_wday)}))
        << i;
  }
}

TEST(DateOfNextDraw, StepsLikeTheDayCount) {
  DrawDate date = DateOfDraw(0);
  for (int i = 1; i <= kLastCalendarIndex; ++i) {
    date = DateOfNextDraw(date);
    ASSERT_EQ(date, DateOfDraw(static_cast<std::int16_t>(i))) << i;
  }
}

TEST(Calendar, MonthLengthsAndFirstWeekdays) {
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(1997, 2), 28);
  EXPECT_EQ(DaysInMonth(1996, 2), 29);
  EXPECT_EQ(DaysInMonth(1997, 12), 31);
  EXPECT_EQ(DaysInMonth(1997, 4), 30);
  EXPECT_EQ(FirstWeekdayOfMonth(1992, 1), 4);
  EXPECT_EQ(FirstWeekdayOfMonth(1997, 2), 7);
  EXPECT_EQ(FirstWeekdayOfMonth(2000, 2), 3);
  EXPECT_EQ(FirstWeekdayOfMonth(2000, 3), 4);
  EXPECT_EQ(FirstWeekdayOfMonth(2001, 1), 2);  // the first year with the century term
  EXPECT_EQ(FirstWeekdayOfMonth(2081, 9), 2);
}

TEST(Calendar, FirstWeekdayAgreesWithTheSystemCalendar) {
  for (int year = 1992; year <= 2081; ++year) {
    for (int month = 1; month <= 12; ++month) {
      std::tm day{};
      day.tm_year = year - 1900;
      day.tm_mon = month - 1;
      day.tm_mday = 1;
      day.tm_hour = 12;
      const std::time_t t = timegm(&day);
      std::tm expected{};
      gmtime_r(&t, &expected);
      ASSERT_EQ(FirstWeekdayOfMonth(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month)),
                expected.tm_wday + 1)
          << year << "-" << month;
    }
  }
}

TEST(MonthGrid, February1997) {
  const MonthGridCells grid = MonthGrid(1997, 2);
  for (int c = 0; c < 6; ++c) EXPECT_EQ(grid.cell[0][c], 0);
  EXPECT_EQ(grid.cell[0][6], 1);
  EXPECT_EQ(grid.CellText(0, 6), " 1");
  EXPECT_EQ(grid.CellText(0, 0), "  ");
  for (int c = 0; c < 6; ++c) EXPECT_EQ(grid.cell[4][c], 23 + c);
  EXPECT_EQ(grid.cell[4][6], 0);
  EXPECT_EQ(grid.CellText(4, 0), "23");
  for (int c = 0; c < 7; ++c) EXPECT_EQ(grid.cell[5][c], 0);
}

TEST(MonthGrid, ThirtyOneDaysFromASaturdayEndInRowSix) {
  const MonthGridCells grid = MonthGrid(1997, 3);  // March 1, 1997 was a Saturday
  EXPECT_EQ(grid.cell[0][6], 1);
  EXPECT_EQ(grid.cell[5][0], 30);
  EXPECT_EQ(grid.cell[5][1], 31);
  EXPECT_EQ(grid.cell[5][2], 0);
}

TEST(DateTexts, DrawDateText) {
  EXPECT_EQ(DrawDateText(0, 1), "Monday January 27, 1992");
  EXPECT_EQ(DrawDateText(5, 1), "Saturday February  1, 1992");
  EXPECT_EQ(DrawDateText(1592, 1), "Wednesday February 26, 1997");
  EXPECT_EQ(DrawDateText(1592, 1).size(), 27u);
  EXPECT_EQ(DrawDateText(1592, 2), "Wednesday  February 26, 1997");
  EXPECT_EQ(DrawDateText(2533, 1), "Tuesday February 29, 2000");
}

TEST(DateTexts, NoTextIsLongerThan29Characters) {
  // A Wednesday in September is the longest: 28 characters, 29 with the wider gap.
  std::size_t longest[3] = {0, 0, 0};
  for (int i = 0; i <= kLastCalendarIndex; ++i) {
    for (int gap : {1, 2}) {
      longest[gap] = std::max(longest[gap], DrawDateText(static_cast<std::int16_t>(i), gap).size());
    }
  }
  EXPECT_EQ(longest[1], 28u);
  EXPECT_EQ(longest[2], 29u);
}

TEST(DateTexts, Captions) {
  EXPECT_EQ(DrawDateCaption(0), "Monday January 27, 1992       (1 Draw)");
  EXPECT_EQ(DrawDateCaption(1), "Tuesday January 28, 1992      (2 Draws)");
  EXPECT_EQ(DrawDateCaption(1592), "Wednesday February 26, 1997   (1593 Draws)");
  EXPECT_EQ(DrawDateCaption(28063), "Tuesday September 16, 2081    (28064 Draws)");
}

TEST(DateTexts, HeadingsAndTables) {
  EXPECT_EQ(MonthHeading(1997, 2), "February  1997");
  EXPECT_EQ(MonthHeading(2000, 12), "December  2000");
  EXPECT_EQ(DayNumberLine.size(), 62u);
  EXPECT_EQ(DayNumberLine.substr(18, 2), "10");
  EXPECT_EQ(DayNames[0], "Sunday");
  EXPECT_EQ(MonthNames[9], "September");
  EXPECT_EQ(DrawDateIso(0), "1992-01-27");
  EXPECT_EQ(DrawDateIso(28063), "2081-09-16");
}

}  // namespace
