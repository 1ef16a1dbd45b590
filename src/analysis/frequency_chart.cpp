#include "analysis/frequency_chart.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr double kLabelSpacing = 16.0;
constexpr double kTickLoopLimit = 350.0;
constexpr std::int16_t kTickRowLimit = 335;

// The scale's tick rows are accumulated, not multiplied, so the rounding of
// each addition carries over to the following ticks.
std::vector<FrequencyScaleTick> ScaleTicks(const FrequencyToDateChart& chart) {
  std::vector<FrequencyScaleTick> ticks;
  std::int16_t yoff = 0;
  std::int16_t v = chart.lowest;
  double acc = 0.0;
  while (static_cast<double>(yoff) + chart.factor < kTickLoopLimit) {
    acc += chart.factor;
    yoff = static_cast<std::int16_t>(acc);
    ++v;
    if (yoff < kTickRowLimit) ticks.push_back({yoff, v, v % chart.labelEvery == 0});
  }
  return ticks;
}

}  // namespace

FrequencyToDateChart ComputeFrequencyToDate(std::span<const DrawNumbers> history, std::int16_t cursor) {
  FrequencyToDateChart chart;
  const std::size_t end = std::min(history.size(), static_cast<std::size_t>(std::max<int>(cursor + 1, 0)));
  // The draws are one run of bytes; eight at a time go to eight tables, so
  // that the increments do not wait on each other. Every byte value has a
  // cell; 0 (a missing number) and values above 35 are never read.
  static_assert(sizeof(DrawNumbers) == 5);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(history.data());
  const std::size_t byteCount = end * sizeof(DrawNumbers);
  std::array<std::array<std::uint32_t, 256>, 8> tables{};
  std::size_t k = 0;
  for (; k + 8 <= byteCount; k += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + k, sizeof word);
    ++tables[0][word & 0xff];
    ++tables[1][(word >> 8) & 0xff];
    ++tables[2][(word >> 16) & 0xff];
    ++tables[3][(word >> 24) & 0xff];
    ++tables[4][(word >> 32) & 0xff];
    ++tables[5][(word >> 40) & 0xff];
    ++tables[6][(word >> 48) & 0xff];
    ++tables[7][word >> 56];
  }
  for (; k < byteCount; ++k) ++tables[0][bytes[k]];
  for (std::size_t n = 1; n <= 35; ++n) {
    std::uint32_t c = 0;
    for (const auto& table : tables) c += table[n];
    chart.count[n] = static_cast<std::int16_t>(c);
  }

  chart.highest = 1;
  chart.lowest = 32000;
  for (int n = 1; n <= 35; ++n) {
    if (chart.count[n] > chart.highest) chart.highest = chart.count[n];
    if (chart.count[n] < chart.lowest) chart.lowest = chart.count[n];
  }

  const int range = chart.highest == chart.lowest ? 1 : chart.highest - chart.lowest;
  chart.factor = std::max(kFrequencyChartHeight / static_cast<double>(range), kSmallestFrequencyFactor);
  chart.labelEvery = static_cast<std::int16_t>(static_cast<int>(kLabelSpacing / chart.factor) + 1);
  for (int n = 1; n <= 35; ++n) {
    const int difference = chart.count[n] - chart.lowest;
    chart.barHeight[n] = static_cast<std::int16_t>(static_cast<double>(difference) * chart.factor);
  }
  chart.ticks = ScaleTicks(chart);
  return chart;
}
