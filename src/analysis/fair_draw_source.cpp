#include "analysis/fair_draw_source.h"

#include <utility>

FairDrawSource::FairDrawSource(std::uint64_t seed) : random_(seed) {
  for (std::size_t i = 0; i < pool_.size(); ++i) pool_[i] = static_cast<std::uint8_t>(i + 1);
}

DrawNumbers FairDrawSource::Next() {
  DrawNumbers draw{};
  for (std::size_t k = 0; k < draw.size(); ++k) {
    const std::size_t pick = k + static_cast<std::size_t>(random_.Below(pool_.size() - k));
    std::swap(pool_[k], pool_[pick]);
    draw[k] = pool_[k];
  }
  return draw;
}
