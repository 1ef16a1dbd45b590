#include <gtest/gtest.h>

#include "canvas/canvas.h"
#include "platform/gfx/font.h"
#include "support/golden.h"

namespace {

// Every Canvas operation in one made-up picture of the kind the analyses draw.
Bitmap DrawSyntheticPicture() {
  Bitmap client(638, 440, {255, 255, 255});
  DeviceContext dc(client, {0, 0, 638, 440}, Font::System());
  Canvas canvas(dc, CanvasKind::Paint, "Synthetic");
  canvas.Box(1, 1, 637, 439, 3, Colour::kRed);
  canvas.Text(10, 3, "Black until the first TextColor");
  canvas.Line(38, 357, 630, 357, PenStyle::Solid, 3, Colour::kDarkGreen);
  canvas.Line(40, 5, 40, 356, PenStyle::Solid, 3, Colour::kDarkGreen);
  canvas.TextColor(Colour::kYellow);
  for (int n = 1; n <= 35; ++n) {
    std::string label = NumberField(n, 2);
    canvas.Text(16 * n + 45, 363, label.substr(0, 1), 1);
    canvas.Text(16 * n + 45, 376, label.substr(1), 1);
  }
  canvas.TextColor(Colour::kDarkBlue);
  canvas.Text(8, 350, NumberField(7, 3), 3);
  for (int k = 1; k * 40 < 335; ++k) {
    canvas.Line(35, 355 - 40 * k, 39, 355 - 40 * k, PenStyle::Solid, 1, Colour::kPurple);
    canvas.Text(8, 347 - 40 * k, NumberField(7 + k, 3), 3);
  }
  for (int n = 35; n >= 1; --n) {
    int top = n % 7 == 0 ? 356 : 355 - (n * 37) % 300;
    canvas.Line(16 * n + 49, 355, 16 * n + 49, top, PenStyle::Solid, 3, Colour::kPurple);
    if (top != 356) canvas.Line(41, top, 16 * n + 49, top, PenStyle::Dotted, 1, Colour::kMagenta);
  }
  canvas.TextColor(Colour::kDarkRed);
  canvas.Text(450, 5, "Past Year - 312 Draws");
  canvas.Frame(440, 22, 620, 60, 1, Colour::kRed);
  canvas.Frame(445, 27, 615, 55, 2, Colour::kBlue);
  canvas.Frame(600, 30, 600, 50, 1, Colour::kBlack);
  std::vector<Point> trend{{450, 50}, {480, 30}, {520, 45}, {560, 28}, {600, 40}};
  canvas.Polyline(trend, PenStyle::Solid, 2, Colour::kOrange);
  Bitmap logo(24, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x) logo.SetPixel(x, y, (x / 4 + y / 4) % 2 ? Colour::kCyan : Colour::kViolet);
  canvas.Blit(600, 410, logo);
  canvas.TextColor(Colour::kGrey);
  canvas.Text(230, 410, "Reg.Factor= 29.93 Cor=  0.4166 {17.358%}");
  canvas.Line(5, 430, 2000, 430, PenStyle::Solid, 5, Colour::kGreen);
  return client;
}

TEST(SyntheticPicture, MatchesItsGoldenImage) {
  ExpectMatchesGolden(DrawSyntheticPicture(), "tests/gfx/golden/synthetic.png");
}

}  // namespace
