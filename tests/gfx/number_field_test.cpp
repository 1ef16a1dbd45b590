#include <gtest/gtest.h>

#include "canvas/canvas.h"
#include "gfx/pixel_art_fixture.h"
#include "platform/gfx/font.h"

namespace {

const std::string F(1, kFigureSpace);

TEST(NumberField, RightAlignsWithFigureSpaces) {
  struct Case {
    long value;
    int width;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{{7, 2, F + "7"},
                                         {35, 2, "35"},
                                         {0, 3, F + F + "0"},
                                         {-5, 3, F + "-5"},
                                         {1234, 3, "1234"},
                                         {42, 0, "42"}}) {
    EXPECT_EQ(NumberField(c.value, c.width), c.expected) << c.value << " in " << c.width;
  }
}

Bitmap DrawFields(const std::vector<std::string>& texts) {
  Bitmap bitmap(60, 20, kArtWhite);
  DeviceContext dc(bitmap, {0, 0, 60, 20}, Font::System());
  Canvas canvas(dc, CanvasKind::Paint, "Test");
  canvas.TextColor(Colour::kDarkBlue);
  for (const std::string& text : texts) canvas.Text(8, 2, text, 3);
  return bitmap;
}

TEST(NumberField, AShorterNumberLeavesNoTraceOfTheLongerOne) {
  for (long previous : {188L, 888L, 40L, 111L}) {
    EXPECT_EQ(DrawFields({NumberField(previous, 3), NumberField(7, 3)}), DrawFields({NumberField(7, 3)}))
        << previous;
  }
  // The font's own space is narrower than a digit: padding with it would leave
  // part of the old number's first digit standing.
  EXPECT_NE(DrawFields({NumberField(888, 3), "  7"}), DrawFields({NumberField(7, 3)}));
}

TEST(NumberField, PaddingIsDrawnAsLightGreyCells) {
  Bitmap bitmap = DrawFields({NumberField(5, 3)});
  int digit = Font::System().Advance('0');
  for (int y = 2; y < 18; ++y)
    for (int x = 8; x < 8 + 2 * digit; ++x)
      EXPECT_EQ(bitmap.Pixel(x, y), Colour::kLightGrey) << x << "," << y;
}

}  // namespace
