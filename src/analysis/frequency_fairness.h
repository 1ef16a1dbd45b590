#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "data/draw_numbers.h"

// Pearson's test of the 35 counts of a range of draws against a fair draw,
// where each number is drawn in 5/35 of the draws. The five numbers of a draw
// are different, so the counts are not independent: the statistic has the
// mean 30, not 34, and X2 · 34/30 (that is (35-1)/(35-5)) follows the
// chi-square law with 34 degrees of freedom.
struct FrequencyFairness {
  std::int32_t draws = 0;                // the draws with numbers; missing ones are left out
  std::array<std::int32_t, 36> count{};  // [1..35]
  double expected = 0.0;                 // each number's fair count: 5 · draws / 35
  double chiSquare = 0.0;                // sum of (count - expected)^2 / expected
  double scaled = 0.0;                   // chiSquare · 34 / 30
  std::int16_t degreesOfFreedom = 34;
  double p = 1.0;  // chance of a scaled statistic at least this large from fair draws
};

// 1 for p, and every figure 0, when no draw has numbers.
FrequencyFairness TestFrequencyFairness(std::span<const DrawNumbers> draws);
