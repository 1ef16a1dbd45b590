#include <string>

#include "canvas/canvas.h"
#include "platform/gfx/font.h"

std::string NumberField(long value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) >= width) return digits;
  return std::string(static_cast<std::size_t>(width) - digits.size(), kFigureSpace) + digits;
}
