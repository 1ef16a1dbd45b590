#include "platform/gfx/device_context.h"

#include <gtest/gtest.h>

#include <functional>

#include "canvas/palette.h"
#include "gfx/pixel_art_fixture.h"
#include "platform/gfx/font.h"

namespace {

struct PixelCase {
  const char* name;
  std::function<void(DeviceContext&)> draw;
  std::vector<std::string> expected;  // also gives the bitmap's size; it starts white
};

void ExpectCases(const std::vector<PixelCase>& cases) {
  for (const PixelCase& c : cases) {
    Bitmap bitmap(static_cast<int>(c.expected[0].size()), static_cast<int>(c.expected.size()), kArtWhite);
    DeviceContext dc(bitmap, {0, 0, bitmap.Width(), bitmap.Height()}, Font::System());
    c.draw(dc);
    EXPECT_EQ(PixelArt(bitmap), c.expected) << c.name << PixelArtText(PixelArt(bitmap));
  }
}

std::function<void(DeviceContext&)> LineWith(Pen pen, int x1, int y1, int x2, int y2) {
  return [=](DeviceContext& dc) {
    dc.SelectPen(pen);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
  };
}

Pen Solid(int width) {
  return {PenStyle::Solid, width, kArtRed};
}
Pen Dotted(int width = 1) {
  return {PenStyle::Dotted, width, kArtRed};
}

TEST(LineRule, EndPixelIsNeverSet) {
  ExpectCases({
      {"point to itself", LineWith(Solid(1), 2, 1, 2, 1), {"......", "......", "......"}},
      {"vertical one step", LineWith(Solid(1), 2, 0, 2, 1), {"..#...", "......", "......"}},
      {"vertical up", LineWith(Solid(1), 2, 2, 2, 0), {"......", "..#...", "..#..."}},
      {"horizontal", LineWith(Solid(1), 1, 1, 5, 1), {"......", ".####.", "......"}},
      {"horizontal leftward", LineWith(Solid(1), 5, 1, 1, 1), {"......", "..####", "......"}},
      {"diagonal", LineWith(Solid(1), 0, 0, 3, 3), {"#.....", ".#....", "..#...", "......"}},
      {"shallow, halves toward the start", LineWith(Solid(1), 0, 0, 4, 2), {"##....", "..##..", "......"}},
      {"steep", LineWith(Solid(1), 0, 0, 1, 3), {"#.....", "#.....", ".#....", "......"}},
      {"negative slope", LineWith(Solid(1), 0, 2, 4, 0), {"......", "..##..", "##...."}},
  });
}

TEST(LineRule, WidePensWidenAcrossTheMinorAxisCentred) {
  ExpectCases({
      {"width 3 one-step vertical stub",
       LineWith(Solid(3), 2, 1, 2, 2),
       {"......", ".###..", "......", "......"}},
      {"width 3 point to itself", LineWith(Solid(3), 2, 1, 2, 1), {"......", "......", "......", "......"}},
      {"width 3 horizontal", LineWith(Solid(3), 1, 1, 4, 1), {".###..", ".###..", ".###..", "......"}},
      {"width 2 horizontal: extra row above",
       LineWith(Solid(2), 1, 2, 4, 2),
       {"......", ".###..", ".###..", "......"}},
      {"width 2 vertical: extra column left",
       LineWith(Solid(2), 2, 0, 2, 3),
       {".##...", ".##...", ".##...", "......"}},
      {"width 4 vertical", LineWith(Solid(4), 3, 0, 3, 2), {".####.", ".####.", "......", "......"}},
      {"width 5 vertical", LineWith(Solid(5), 2, 1, 2, 3), {"......", "#####.", "#####.", "......"}},
      {"width 3 diagonal widens vertically",
       LineWith(Solid(3), 0, 1, 3, 4),
       {"#.....", "##....", "###...", ".##...", "..#...", "......"}},
  });
}

TEST(LineRule, DottedPensAlternateStartingOnAndGapsFollowTheBackgroundMode) {
  auto dotted = [](BackgroundMode mode, Pen pen, int x1, int y1, int x2, int y2) {
    return [=](DeviceContext& dc) {
      dc.SetBackgroundColor(Colour::kLightGrey);
      dc.SetBackgroundMode(mode);
      LineWith(pen, x1, y1, x2, y2)(dc);
    };
  };
  ExpectCases({
      {"opaque gaps",
       dotted(BackgroundMode::Opaque, Dotted(), 0, 1, 7, 1),
       {"........", "#-#-#-#.", "........"}},
      {"transparent gaps",
       dotted(BackgroundMode::Transparent, Dotted(), 0, 1, 7, 1),
       {"........", "#.#.#.#.", "........"}},
      {"leftward starts on at its start",
       dotted(BackgroundMode::Opaque, Dotted(), 7, 1, 2, 1),
       {"........", "...#-#-#", "........"}},
      {"vertical",
       dotted(BackgroundMode::Opaque, Dotted(), 1, 0, 1, 3),
       {".#......", ".-......", ".#......"}},
      {"restarts at every LineTo",
       [](DeviceContext& dc) {
         dc.SetBackgroundColor(Colour::kLightGrey);
         dc.SelectPen(Dotted());
         dc.MoveTo(0, 1);
         dc.LineTo(3, 1);
         dc.LineTo(6, 1);
       },
       {"........", "#-##-#..", "........"}},
      {"wider than 1 draws solid",
       dotted(BackgroundMode::Opaque, Dotted(3), 0, 1, 4, 1),
       {"####....", "####....", "####...."}},
  });
}

TEST(RectangleRule, OutlineCentredOnTheEdgesInsideFilledByTheBrush) {
  auto rect = [](int width, bool brush, int l, int t, int r, int b) {
    return [=](DeviceContext& dc) {
      dc.SelectPen(Solid(width));
      dc.SelectBrush({!brush, Colour::kLightGrey});
      dc.Rectangle(l, t, r, b);
    };
  };
  ExpectCases({
      {"width 1, right and bottom excluded",
       rect(1, true, 1, 1, 6, 5),
       {"........", ".#####..", ".#---#..", ".#---#..", ".#####..", "........"}},
      {"null brush leaves the inside",
       rect(1, false, 1, 1, 6, 5),
       {"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"}},
      {"corners in either order",
       rect(1, true, 6, 5, 1, 1),
       {"........", ".#####..", ".#---#..", ".#---#..", ".#####..", "........"}},
      {"width 3",
       rect(3, true, 1, 1, 7, 7),
       {"########", "########", "########", "###--###", "###--###", "########", "########", "########"}},
      {"width 3 on a bigger box",
       rect(3, true, 1, 1, 8, 8),
       {"#########.", "#########.", "#########.", "###---###.", "###---###.", "###---###.", "#########.",
        "#########.", "#########.", ".........."}},
      {"width 2: extra pixel above and left",
       rect(2, true, 1, 1, 7, 7),
       {"#######.", "#######.", "##---##.", "##---##.", "##---##.", "#######.", "#######.", "........"}},
      {"one pixel wide",
       rect(1, true, 2, 1, 3, 4),
       {"........", "..#.....", "..#.....", "..#.....", "........"}},
      {"empty", rect(1, true, 2, 1, 2, 4), {"........", "........", "........", "........", "........"}},
  });
}

TEST(TextRule, EveryCellIsFilledWithTheBackgroundThenInked) {
  const Font& font = Font::System();
  for (BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
    Bitmap bitmap(40, 20, kArtWhite);
    DeviceContext dc(bitmap, {0, 0, 40, 20}, font);
    dc.SetBackgroundColor(Colour::kLightGrey);
    dc.SetBackgroundMode(mode);
    dc.SetTextColor(kArtBlue);
    dc.MoveTo(5, 6);
    const std::string text = std::string("A") + kFigureSpace + "1 ";
    dc.TextOut(3, 2, text);
    EXPECT_EQ(dc.CurrentPosition(), (Point{5, 6}));

    int width = font.TextWidth(text);
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 40; ++x) {
        Rgb expected = kArtWhite;
        if (x >= 3 && x < 3 + width && y >= 2 && y < 2 + font.Height()) {
          int cellX = x - 3;
          std::size_t i = 0;
          while (cellX >= font.Advance(static_cast<unsigned char>(text[i]))) {
            cellX -= font.Advance(static_cast<unsigned char>(text[i]));
            ++i;
          }
          if (font.Ink(static_cast<unsigned char>(text[i]), cellX, y - 2)) {
            expected = kArtBlue;
          } else if (mode == BackgroundMode::Opaque) {
            expected = Colour::kLightGrey;
          }
        }
        ASSERT_EQ(bitmap.Pixel(x, y), expected)
            << "pixel " << x << "," << y << " mode " << static_cast<int>(mode);
      }
    }
  }
}

TEST(Clipping, NothingLeavesTheAreaOrTheBitmap) {
  // The area (2,1)-(6,4) of an 8 by 5 bitmap; context coordinates start at its corner.
  auto inArea = [](std::function<void(DeviceContext&)> draw) {
    return [draw](DeviceContext& outer) {
      DeviceContext dc(outer.Target(), {2, 1, 6, 4}, outer.GetFont());
      draw(dc);
    };
  };
  Bitmap small(3, 2, kArtBlue);
  ExpectCases({
      {"line far outside both ways",
       inArea(LineWith(Solid(1), -30000, 1, 30000, 1)),
       {"........", "........", "..####..", "........", "........"}},
      {"wide line across the corner",
       inArea(LineWith(Solid(5), -1, -1, 2, -1)),
       {"........", "..##....", "..##....", "........", "........"}},
      {"rectangle larger than the area",
       inArea([](DeviceContext& dc) {
         dc.SelectPen(Solid(1));
         dc.SelectBrush({false, Colour::kLightGrey});
         dc.Rectangle(-1, 0, 9, 9);
       }),
       {"........", "..####..", "..----..", "..----..", "........"}},
      {"bitmap copy",
       inArea([&](DeviceContext& dc) { dc.CopyBitmap(3, 2, small); }),
       {"........", "........", "........", ".....b..", "........"}},
      {"fill, right and bottom excluded",
       inArea([](DeviceContext& dc) {
         dc.FillRect({-1, 1, 2, 9}, kArtRed);
       }),
       {"........", "........", "..##....", "..##....", "........"}},
      {"clip narrowed within the area",
       inArea([](DeviceContext& dc) {
         dc.IntersectClip({1, 1, 3, 9});
         dc.FillRect({-5, -5, 50, 50}, kArtRed);
       }),
       {"........", "........", "...##...", "...##...", "........"}},
      {"area partly outside the bitmap",
       [](DeviceContext& outer) {
         DeviceContext dc(outer.Target(), {5, 3, 12, 9}, outer.GetFont());
         dc.FillRect({0, 0, 100, 100}, kArtRed);
       },
       {"........", "........", "........", ".....###", ".....###"}},
  });
}

TEST(CopyBitmap, CopiesEveryPixelUnchanged) {
  Bitmap source(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      source.SetPixel(x, y, {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 90), 7});
  Bitmap target(6, 5, kArtWhite);
  DeviceContext dc(target, {0, 0, 6, 5}, Font::System());
  dc.CopyBitmap(2, 1, source);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) {
      bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
      EXPECT_EQ(target.Pixel(x, y), inside ? source.Pixel(x - 2, y - 1) : kArtWhite) << x << "," << y;
    }
  }
}

TEST(DeviceContextState, SelectReturnsThePreviousObject) {
  Bitmap bitmap(2, 2);
  DeviceContext dc(bitmap, {0, 0, 2, 2}, Font::System());
  EXPECT_EQ(dc.CurrentPen(), (Pen{PenStyle::Solid, 1, Colour::kBlack}));
  EXPECT_TRUE(dc.CurrentBrush().null);
  EXPECT_EQ(dc.TextColor(), Colour::kBlack);
  EXPECT_EQ(dc.BackgroundColor(), kArtWhite);
  EXPECT_EQ(dc.GetBackgroundMode(), BackgroundMode::Opaque);
  Pen first = dc.SelectPen(Dotted());
  EXPECT_EQ(first, (Pen{PenStyle::Solid, 1, Colour::kBlack}));
  EXPECT_EQ(dc.SelectPen(first), Dotted());
  EXPECT_EQ(dc.SelectBrush({false, kArtRed}), Brush{});
  EXPECT_EQ(dc.CurrentBrush(), (Brush{false, kArtRed}));
}

}  // namespace
