#include "analysis/random_generator.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace {

// splitmix64: small, fast and the same everywhere.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in 0..bound-1: values from the incomplete last block are drawn again.
  std::uint64_t Below(std::uint64_t bound) {
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t r = Next();
    while (r >= limit) r = Next();
    return r % bound;
  }

 private:
  std::uint64_t state_;
};

std::optional<std::uint64_t> nextFixedSeed;

std::uint64_t NextSeed() {
  if (nextFixedSeed) return (*nextFixedSeed)++;
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

void FixRandomSeeds(std::uint64_t first) {
  nextFixedSeed = first;
}

void DrawRandomSet(RandomSet& set) {
  DrawRandomSetFromSeed(set, NextSeed());
}

void DrawRandomSetFromSeed(RandomSet& set, std::uint64_t seed) {
  Generator generator(seed);
  for (std::size_t i = 0; i < set.size(); ++i) {
    std::uint8_t candidate = 0;
    do {
      candidate = static_cast<std::uint8_t>(generator.Below(35) + 1);
    } while (std::find(set.begin(), set.begin() + static_cast<std::ptrdiff_t>(i), candidate) !=
             set.begin() + static_cast<std::ptrdiff_t>(i));
    set[i] = candidate;
  }
}

void SortRandomSet(RandomSet& set) {
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = i + 1; j < 5; ++j) {
      if (set[i] > set[j]) std::swap(set[i], set[j]);
    }
  }
}
