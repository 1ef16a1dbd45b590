#include "analysis/number_ranking.h"

DrawNumbers FiveHighest(const std::array<double, 36>& value) {
  DrawNumbers picked{};
  std::array<bool, 36> taken{};
  for (std::uint8_t& slot : picked) {
    int best = 0;
    for (int n = 1; n <= 35; ++n) {
      // Strictly greater: the first (smallest) of equal values stays.
      if (!taken[static_cast<std::size_t>(n)] &&
          (best == 0 || value[static_cast<std::size_t>(n)] > value[static_cast<std::size_t>(best)]))
        best = n;
    }
    taken[static_cast<std::size_t>(best)] = true;
    slot = static_cast<std::uint8_t>(best);
  }
  return picked;
}
