#include "analysis/count_scale.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kLabelSpacing = 16.0;
}  // namespace

CountScale ComputeCountScale(int lowest, int highest, double chartHeight) {
  CountScale scale;
  // Equal counts would divide by zero; a spread of one keeps the scale defined.
  const int spread = std::max(highest - lowest, 1);
  scale.pixelsPerCount = static_cast<std::int16_t>(std::trunc(chartHeight / static_cast<double>(spread)));
  if (scale.pixelsPerCount == 0) scale.pixelsPerCount = 1;
  scale.labelEvery = static_cast<std::int16_t>(std::trunc(kLabelSpacing / scale.pixelsPerCount) + 1);
  return scale;
}
