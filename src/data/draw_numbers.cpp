#include "data/draw_numbers.h"

std::string DrawNumbersText(const DrawNumbers& numbers) {
  if (numbers == kMissingDraw) return "missing";
  std::string text;
  for (std::uint8_t n : numbers) {
    if (!text.empty()) text += ',';
    text += std::to_string(n);
  }
  return text;
}
