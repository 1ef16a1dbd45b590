#include "analysis/skipping_habit.h"

#include <algorithm>

namespace {

constexpr std::array<std::int16_t, 6> kWindowSizes{312, 156, 78, 36, 18, 0};

constexpr std::array<std::string_view, 6> kTitles{
    "       Past Year - 312 Draws        ",  //
    "      Past 6 Months - 156 Draws  ",     //
    "      Past 3 Months - 78 Draws    ",    //
    "      Past 6 Weeks - 36 Draws     ",    //
    "       Past 3 Weeks - 18 Draws    ",    //
    "  Draws since January 27, 1992    ",
};

std::size_t PeriodIndex(std::int16_t timePeriod) {
  return static_cast<std::size_t>(std::clamp<int>(timePeriod, 1, 6) - 1);
}

void AddSkip(SkipTable& table, int s) {
  ++table.entry[static_cast<std::size_t>(std::min(s, 99))];
}

}  // namespace

std::int16_t SkipWindowSize(std::int16_t timePeriod, std::int16_t drawCount) {
  if (PeriodIndex(timePeriod) == 5) return static_cast<std::int16_t>(drawCount - 1);
  return kWindowSizes[PeriodIndex(timePeriod)];
}

SkipTable CountSkips(std::span<const DrawNumbers> history, std::int16_t testedNumber,
                     std::int16_t timePeriod) {
  SkipTable table;
  const int drawCount = static_cast<int>(history.size());
  const int latest = drawCount - 1;
  const int windowStart = latest - SkipWindowSize(timePeriod, static_cast<std::int16_t>(drawCount));
  int prev = 0;
  for (int i = 0; i <= latest; ++i) {
    const DrawNumbers& draw = history[static_cast<std::size_t>(i)];
    if (testedNumber == 0 || std::find(draw.begin(), draw.end(), testedNumber) == draw.end()) continue;
    const int s = i - prev;
    prev = i + 1;
    if (i > windowStart) AddSkip(table, s);
  }
  if (prev < drawCount) AddSkip(table, drawCount - prev);
  return table;
}

std::string_view SkipPeriodTitle(std::int16_t timePeriod) {
  return kTitles[PeriodIndex(timePeriod)];
}
