#pragma once

#include <array>
#include <cstdint>

#include "base/split_mix64.h"
#include "data/draw_numbers.h"

// Fair draws of five different numbers 1..35 from a seed: the same seed gives
// the same draws on every machine.
class FairDrawSource {
 public:
  explicit FairDrawSource(std::uint64_t seed);

  // The five numbers in the order drawn (not sorted).
  DrawNumbers Next();

 private:
  SplitMix64 random_;
  // A permutation of 1..35; each draw shuffles its first five places, and
  // any permutation serves as the start of the next.
  std::array<std::uint8_t, 35> pool_{};
};
