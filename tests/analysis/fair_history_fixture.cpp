#include "fair_history_fixture.h"

#include <algorithm>
#include <cmath>

#include "analysis/fair_draw_source.h"
#include "base/split_mix64.h"

std::vector<DrawNumbers> FairHistory(int count, std::uint64_t seed) {
  FairDrawSource source(seed);
  std::vector<DrawNumbers> history(static_cast<std::size_t>(count));
  for (DrawNumbers& d : history) d = source.Next();
  return history;
}

std::vector<DrawNumbers> RiggedHistory(int count, std::uint64_t seed, std::uint8_t favoured, int every) {
  std::vector<DrawNumbers> history = FairHistory(count, seed);
  SplitMix64 rig(seed ^ 0x5eedULL);
  for (DrawNumbers& d : history) {
    if (rig.Below(static_cast<std::uint64_t>(every)) == 0 &&
        std::find(d.begin(), d.end(), favoured) == d.end())
      d[4] = favoured;
  }
  return history;
}

std::vector<DrawNumbers> NoRepeatHistory(int count, std::uint64_t seed) {
  FairDrawSource source(seed);
  std::vector<DrawNumbers> history;
  while (static_cast<int>(history.size()) < count) {
    const DrawNumbers d = source.Next();
    const bool repeats = !history.empty() && std::any_of(d.begin(), d.end(), [&history](std::uint8_t v) {
      return std::find(history.back().begin(), history.back().end(), v) != history.back().end();
    });
    if (!repeats) history.push_back(d);
  }
  return history;
}

double UniformDistance(std::vector<double> sample) {
  std::sort(sample.begin(), sample.end());
  const double n = static_cast<double>(sample.size());
  double distance = 0.0;
  for (std::size_t i = 0; i < sample.size(); ++i) {
    distance = std::max({distance, (static_cast<double>(i) + 1.0) / n - sample[i], sample[i] - i / n});
  }
  return distance;
}

double UniformDistanceLimit(std::size_t n) {
  return 1.628 / std::sqrt(static_cast<double>(n));
}
