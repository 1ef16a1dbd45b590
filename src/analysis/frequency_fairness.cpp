#include "analysis/frequency_fairness.h"

#include "analysis/chi_square.h"

namespace {
constexpr double kDependenceScale = 34.0 / 30.0;
}

FrequencyFairness TestFrequencyFairness(std::span<const DrawNumbers> draws) {
  FrequencyFairness test;
  for (const DrawNumbers& draw : draws) {
    if (draw == kMissingDraw) continue;
    ++test.draws;
    for (std::uint8_t v : draw) {
      if (v >= 1 && v <= 35) ++test.count[v];
    }
  }
  if (test.draws == 0) return test;
  test.expected = 5.0 * test.draws / 35.0;
  for (int n = 1; n <= 35; ++n) {
    const double d = test.count[static_cast<std::size_t>(n)] - test.expected;
    test.chiSquare += d * d / test.expected;
  }
  test.scaled = test.chiSquare * kDependenceScale;
  test.p = ChiSquareUpperTail(test.scaled, test.degreesOfFreedom);
  return test;
}
