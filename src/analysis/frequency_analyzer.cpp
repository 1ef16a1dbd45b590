#include "analysis/frequency_analyzer.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kChartHeight = 331.0;
constexpr double kLabelSpacing = 16.0;
}  // namespace

FrequencyChart ComputeFrequencyChart(const RecentDrawTable& recent, std::int16_t timePeriod) {
  const std::int16_t first = PeriodStart(std::clamp<std::int16_t>(timePeriod, 1, 5));

  // Cell 0 takes missing numbers (and anything outside 1..35) and is never read.
  std::array<std::int16_t, 36> c{};
  for (std::int16_t i = first; i <= kRecentCount; ++i) {
    for (std::uint8_t v : recent[static_cast<std::size_t>(i)]) ++c[v <= 35 ? v : 0];
  }

  FrequencyChart chart;
  chart.highest = 1;
  chart.lowest = c[1];
  for (int n = 1; n <= 35; ++n) {
    chart.count[n] = c[n];
    chart.highest = std::max(chart.highest, c[n]);
    chart.lowest = std::min(chart.lowest, c[n]);
  }

  // Equal counts would divide by zero; a spread of one keeps the scale defined.
  const int spread = std::max(chart.highest - chart.lowest, 1);
  chart.pixelsPerCount = static_cast<std::int16_t>(std::trunc(kChartHeight / static_cast<double>(spread)));
  if (chart.pixelsPerCount == 0) chart.pixelsPerCount = 1;
  chart.labelEvery = static_cast<std::int16_t>(std::trunc(kLabelSpacing / chart.pixelsPerCount) + 1);

  for (int n = 1; n <= 35; ++n) {
    chart.barHeight[n] = static_cast<std::int16_t>((chart.count[n] - chart.lowest) * chart.pixelsPerCount);
  }
  return chart;
}
