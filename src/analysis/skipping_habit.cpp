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

}  // namespace

std::int16_t SkipWindowSize(std::int16_t timePeriod, std::int16_t drawCount) {
  if (PeriodIndex(timePeriod) == 5) return static_cast<std::int16_t>(drawCount - 1);
  return kWindowSizes[PeriodIndex(timePeriod)];
}

SkipTable CountSkips(std::span<const DrawNumbers> history, std::int16_t testedNumber,
                     std::int16_t timePeriod) {
  const int drawCount = static_cast<int>(history.size());
  const int latest = drawCount - 1;
  const int windowStart = latest - SkipWindowSize(timePeriod, static_cast<std::int16_t>(drawCount));
  // No draw value matches a number outside 1..35 (0 would match missing draws).
  const int t = testedNumber >= 1 && testedNumber <= 35 ? testedNumber : 256;
  // Without branches on the draws: a draw that misses t adds 0 to the cell
  // of the skip so far, and a hit moves prev on.
  const auto matches = [t](int value) { return static_cast<int>(value == t); };
  std::array<int, 100> counts{};
  int prev = 0;
  for (int i = 0; i <= latest; ++i) {
    const DrawNumbers& d = history[static_cast<std::size_t>(i)];
    const int hit = matches(d[0]) | matches(d[1]) | matches(d[2]) | matches(d[3]) | matches(d[4]);
    counts[static_cast<std::size_t>(std::min(i - prev, 99))] += hit & static_cast<int>(i > windowStart);
    prev = hit != 0 ? i + 1 : prev;
  }
  if (prev < drawCount) ++counts[static_cast<std::size_t>(std::min(drawCount - prev, 99))];
  SkipTable table;
  std::copy(counts.begin(), counts.end(), table.entry.begin());
  return table;
}

std::string_view SkipPeriodTitle(std::int16_t timePeriod) {
  return kTitles[PeriodIndex(timePeriod)];
}
