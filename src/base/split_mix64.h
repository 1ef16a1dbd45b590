#pragma once

#include <cstdint>

// splitmix64: a small generator that gives the same numbers from the same
// seed on every machine and with every standard library, so seeded runs and
// generated data repeat exactly.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  // Uniform in 0..bound-1 (bound > 0): values from the incomplete last block
  // are drawn again, so that no value is favoured.
  std::uint64_t Below(std::uint64_t bound) {
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t r = Next();
    while (r >= limit) r = Next();
    return r % bound;
  }

 private:
  std::uint64_t state_;
};
