#include "analysis/period_caption.h"

#include <algorithm>
#include <array>

std::string_view PeriodCaption(std::int16_t timePeriod) {
  static constexpr std::array<std::string_view, 5> kCaptions{
      "Past Year - 312 Draws",   "Past 6 Months - 156 Draws", "Past 3 Months - 78 Draws",
      "Past 6 Weeks - 36 Draws", "Past 3 Weeks - 18 Draws",
  };
  return kCaptions[static_cast<std::size_t>(std::clamp<std::int16_t>(timePeriod, 1, 5) - 1)];
}
