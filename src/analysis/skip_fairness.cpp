#include "analysis/skip_fairness.h"

#include <cmath>

#include "analysis/fair_draw_source.h"

namespace {

constexpr double kMinimumExpected = 5.0;
constexpr std::size_t kCapped = 99;

// The chance of a skip of length s in a fair draw; s = 99 stands for 99 or more.
std::array<double, 100> SkipLaw() {
  std::array<double, 100> law{};
  for (std::size_t s = 0; s < kCapped; ++s) law[s] = std::pow(6.0 / 7.0, static_cast<double>(s)) / 7.0;
  law[kCapped] = std::pow(6.0 / 7.0, static_cast<double>(kCapped));
  return law;
}

// Groups of consecutive lengths, each of an expected count of at least 5 for
// `skips` skips; a remainder too small for a group of its own joins the last.
std::vector<SkipGroup> GroupLengths(const std::array<double, 100>& law, std::int32_t skips) {
  std::vector<SkipGroup> groups;
  SkipGroup open;
  for (std::size_t s = 0; s <= kCapped; ++s) {
    open.last = static_cast<std::int16_t>(s);
    open.expected += skips * law[s];
    if (open.expected >= kMinimumExpected) {
      groups.push_back(open);
      open = SkipGroup{static_cast<std::int16_t>(s + 1), 0, 0, 0.0};
    }
  }
  if (open.first <= static_cast<std::int16_t>(kCapped)) {
    if (groups.empty()) {
      groups.push_back(open);
    } else {
      groups.back().last = open.last;
      groups.back().expected += open.expected;
    }
  }
  return groups;
}

std::int32_t Total(const std::array<std::int32_t, 100>& counts) {
  std::int32_t total = 0;
  for (std::int32_t c : counts) total += c;
  return total;
}

// The statistic of counts over the groups' lengths, each group's expectation
// taken from the law for the counts' own total.
double Statistic(const std::vector<SkipGroup>& groups, const std::array<double, 100>& law,
                 const std::array<std::int32_t, 100>& counts) {
  const std::int32_t total = Total(counts);
  double statistic = 0.0;
  for (const SkipGroup& g : groups) {
    double chance = 0.0;
    std::int32_t observed = 0;
    for (int s = g.first; s <= g.last; ++s) {
      chance += law[static_cast<std::size_t>(s)];
      observed += counts[static_cast<std::size_t>(s)];
    }
    const double expected = total * chance;
    if (expected > 0.0) statistic += (observed - expected) * (observed - expected) / expected;
  }
  return statistic;
}

}  // namespace

std::array<std::int32_t, 100> PooledSkipCounts(std::span<const DrawNumbers> draws) {
  std::array<std::int32_t, 100> counts{};
  // next[v]: the index just after v's latest drawing so far.
  std::array<int, 36> next{};
  const int count = static_cast<int>(draws.size());
  for (int i = 0; i < count; ++i) {
    for (std::uint8_t v : draws[static_cast<std::size_t>(i)]) {
      if (v < 1 || v > 35 || next[v] > i) continue;
      if (i > 0) ++counts[std::min<std::size_t>(static_cast<std::size_t>(i - next[v]), kCapped)];
      next[v] = i + 1;
    }
  }
  for (int v = 1; v <= 35; ++v) {
    if (next[static_cast<std::size_t>(v)] < count)
      ++counts[std::min<std::size_t>(static_cast<std::size_t>(count - next[static_cast<std::size_t>(v)]),
                                     kCapped)];
  }
  return counts;
}

SkipFairness TestSkipFairness(std::span<const DrawNumbers> draws, std::uint64_t seed,
                              std::int32_t simulations) {
  const std::array<double, 100> law = SkipLaw();
  const std::array<std::int32_t, 100> counts = PooledSkipCounts(draws);
  SkipFairness test;
  test.seed = seed;
  test.simulations = simulations;
  test.skips = Total(counts);
  test.groups = GroupLengths(law, test.skips);
  for (SkipGroup& g : test.groups) {
    for (int s = g.first; s <= g.last; ++s) g.observed += counts[static_cast<std::size_t>(s)];
  }
  test.degreesOfFreedom = static_cast<std::int16_t>(test.groups.size() - 1);
  test.statistic = Statistic(test.groups, law, counts);

  FairDrawSource source(seed);
  std::vector<DrawNumbers> fair(draws.begin(), draws.end());
  for (std::int32_t run = 0; run < simulations; ++run) {
    for (DrawNumbers& draw : fair) {
      if (draw != kMissingDraw) draw = source.Next();
    }
    if (Statistic(test.groups, law, PooledSkipCounts(fair)) >= test.statistic) ++test.simulatedAtLeast;
  }
  test.p = (1.0 + test.simulatedAtLeast) / (1.0 + simulations);
  return test;
}
