#pragma once

#include <cstdint>

// The vertical scale of the Frequency and Conjunction Analyzers' bar charts,
// whose axis foot is the lowest count: whole pixels per count, and every
// labelEvery-th count labelled so that the labels stand at least 16 pixels apart.
struct CountScale {
  std::int16_t pixelsPerCount = 1;  // Trunc(chartHeight / (highest - lowest)), at least 1
  std::int16_t labelEvery = 1;      // Trunc(16 / pixelsPerCount) + 1
};

// Equal counts are scaled as if highest were lowest + 1.
CountScale ComputeCountScale(int lowest, int highest, double chartHeight);
