#pragma once

#include <array>
#include <cstdint>

#include "data/draw_store.h"

// The 'OVERDUE' rating of every number over the latest 312 draws: five
// slices, later ones weighted more; a high score means drawn less often than
// the reference share lately ('COLD').
struct OverdueChart {
  std::array<double, 36> score{};            // [1..35], after the shift that puts the lowest at 0
  std::int16_t scale = 1;                    // pixels per unit of score, at least 1
  std::array<std::int16_t, 36> barHeight{};  // [1..35], multiples of 4
};

OverdueChart ComputeOverdueChart(const RecentDrawTable& recent);

// Pixels per unit of score for the range hi of the shifted scores:
// Trunc(331.0 / hi), at least 1 and at most 32767. A range of zero (every
// score the same) gives 1, so every bar has height 0.
std::int16_t OverdueScale(double hi);
