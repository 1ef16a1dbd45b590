#include "pictures/random_generator_picture.h"

#include <array>

namespace {

struct BoxStyle {
  Rgb outline;
  Rgb digits;
};
constexpr std::array<BoxStyle, 5> kBoxStyles{{
    {Colour::kYellow, Colour::kBlue},
    {Colour::kGreen, Colour::kOrange},
    {Colour::kCyan, Colour::kMagenta},
    {Colour::kMagenta, Colour::kYellow},
    {Colour::kRed, Colour::kGreen},
}};

int RowOffset(int slot) {
  return slot % 2 == 0 ? 0 : 198;
}

void AppendDigit(std::vector<Segment>& strokes, int digit, int left, int offset) {
  for (int k = 0; k <= 6; ++k) {
    for (int l = 0; l <= 2; ++l) {
      if (!DigitGlyphs.Filled(digit, k, l)) continue;
      const int cx = left + 10 * l;
      for (int x = cx - 3; x <= cx + 6; ++x) {
        strokes.push_back({{x, 19 * k + 28 + offset}, {x, 19 * k + 48 + offset}});
      }
    }
  }
}

}  // namespace

std::vector<Segment> BigNumberStrokes(int slot, int value) {
  std::vector<Segment> strokes;
  const int offset = RowOffset(slot);
  int units = value;
  if (value > 9) {
    const int tens = value / 10;
    units = value - 10 * tens;
    AppendDigit(strokes, tens, 120 * slot + 47, offset);
  }
  AppendDigit(strokes, units, 120 * slot + 90, offset);
  return strokes;
}

void PaintRandomGenerator(Canvas& canvas, RandomSet& set) {
  canvas.Frame(1, 1, 636, 438, 3, Colour::kMagenta);
  SortRandomSet(set);
  for (int j = 0; j < 5; ++j) {
    const BoxStyle& style = kBoxStyles[static_cast<std::size_t>(j)];
    const int offset = RowOffset(j);
    canvas.Box(18 + 120 * j, 10 + offset, 140 + 120 * j, 180 + offset, 5, style.outline);
    const std::vector<Segment> strokes = BigNumberStrokes(j, set[static_cast<std::size_t>(j)]);
    canvas.Strokes(strokes, PenStyle::Solid, 1, style.digits);
  }
}
