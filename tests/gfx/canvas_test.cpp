#include "canvas/canvas.h"

#include <gtest/gtest.h>

#include <functional>

#include "gfx/pixel_art_fixture.h"
#include "platform/gfx/font.h"
#include "support/log_op.h"

namespace {

// A client area of the size every layout was made for, starting white.
struct ClientArea {
  Bitmap bitmap{638, 440, kArtWhite};
  DeviceContext dc{bitmap, {0, 0, 638, 440}, Font::System()};
  Canvas canvas{dc, CanvasKind::Paint, "Test"};
};

std::vector<Point> PixelsOf(const Bitmap& bitmap, Rgb colour) {
  std::vector<Point> found;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.Pixel(x, y) == colour) found.push_back({x, y});
  return found;
}

TEST(CanvasOpen, SetsAnOpaqueLightGreyTextBackgroundAndKeepsTheTextColour) {
  Bitmap bitmap(4, 4);
  DeviceContext dc(bitmap, {0, 0, 4, 4}, Font::System());
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  Canvas canvas(dc, CanvasKind::Redraw, "Test");
  EXPECT_EQ(dc.BackgroundColor(), Colour::kLightGrey);
  EXPECT_EQ(dc.GetBackgroundMode(), BackgroundMode::Opaque);
  EXPECT_EQ(dc.TextColor(), Colour::kBlack);
  canvas.TextColor(Colour::kYellow);
  EXPECT_EQ(dc.TextColor(), Colour::kYellow);
}

TEST(CanvasLine, OnePixelEdgeCases) {
  ClientArea area;
  area.canvas.Line(100, 200, 100, 200, PenStyle::Solid, 1, kArtRed);
  EXPECT_TRUE(PixelsOf(area.bitmap, kArtRed).empty());
  area.canvas.Line(100, 355, 100, 356, PenStyle::Solid, 1, kArtRed);
  EXPECT_EQ(PixelsOf(area.bitmap, kArtRed), (std::vector<Point>{{100, 355}}));
}

TEST(CanvasLine, WideStubAndDottedGuide) {
  ClientArea area;
  // A bar at the foot of the frequency chart: width 3 from (x,355) to (x,356).
  area.canvas.Line(65, 355, 65, 356, PenStyle::Solid, 3, kArtRed);
  EXPECT_EQ(PixelsOf(area.bitmap, kArtRed), (std::vector<Point>{{64, 355}, {65, 355}, {66, 355}}));
  // A guide line: dots from its start, gaps light grey.
  area.canvas.Line(41, 100, 49, 100, PenStyle::Dotted, 1, kArtBlue);
  for (int x = 41; x < 49; ++x) {
    EXPECT_EQ(area.bitmap.Pixel(x, 100), (x - 41) % 2 == 0 ? kArtBlue : Colour::kLightGrey) << x;
  }
  EXPECT_EQ(area.bitmap.Pixel(49, 100), kArtWhite);
}

TEST(CanvasBox, BorderOfAnAnalysisPicture) {
  ClientArea area;
  area.canvas.Box(1, 1, 637, 439, 3, Colour::kRed);
  for (int y = 0; y < 440; ++y) {
    for (int x = 0; x < 638; ++x) {
      bool outline = x <= 2 || x >= 635 || y <= 2 || y >= 437;
      ASSERT_EQ(area.bitmap.Pixel(x, y), outline ? Colour::kRed : Colour::kLightGrey) << x << "," << y;
    }
  }
}

TEST(CanvasBox, AlwaysFillsItsInside) {
  ClientArea area;
  area.dc.FillRect({0, 0, 20, 20}, kArtBlue);
  area.canvas.Box(2, 2, 10, 8, 1, kArtRed);
  for (int y = 3; y < 7; ++y)
    for (int x = 3; x < 9; ++x) EXPECT_EQ(area.bitmap.Pixel(x, y), Colour::kLightGrey) << x << "," << y;
}

TEST(CanvasFrame, OutlineOnlyAsFourLines) {
  ClientArea area;
  area.dc.FillRect({0, 0, 20, 20}, kArtBlue);
  area.canvas.Frame(2, 2, 10, 8, 1, kArtRed);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      bool edge = (x == 2 || x == 10) && y >= 2 && y <= 8;
      edge = edge || ((y == 2 || y == 8) && x >= 2 && x <= 10);
      EXPECT_EQ(area.bitmap.Pixel(x, y), edge ? kArtRed : kArtBlue) << x << "," << y;
    }
  }
}

TEST(CanvasFrame, LeftEqualToRightIsAVerticalLine) {
  ClientArea area;
  area.canvas.Frame(5, 2, 5, 8, 1, kArtRed);
  std::vector<Point> expected;
  for (int y = 2; y <= 8; ++y) expected.push_back({5, y});
  EXPECT_EQ(PixelsOf(area.bitmap, kArtRed), expected);
}

TEST(CanvasFrame, OutlineBorderMatchesTheFilledBoxOutline) {
  ClientArea framed, boxed;
  framed.canvas.Frame(1, 1, 636, 438, 1, Colour::kRed);
  boxed.canvas.Box(1, 1, 637, 439, 1, Colour::kRed);
  EXPECT_EQ(PixelsOf(framed.bitmap, Colour::kRed), PixelsOf(boxed.bitmap, Colour::kRed));
}

TEST(CanvasText, DrawsOnlyTheFirstCountCharacters) {
  ClientArea area;
  area.canvas.TextColor(Colour::kYellow);
  area.canvas.Text(100, 50, "35", 1);
  int digit = Font::System().Advance('3');
  for (int y = 40; y < 80; ++y) {
    for (int x = 90; x < 130; ++x) {
      Rgb c = area.bitmap.Pixel(x, y);
      bool cell = x >= 100 && x < 100 + digit && y >= 50 && y < 66;
      if (cell) {
        EXPECT_EQ(c, Font::System().Ink('3', x - 100, y - 50) ? Colour::kYellow : Colour::kLightGrey)
            << x << "," << y;
      } else {
        EXPECT_EQ(c, kArtWhite) << x << "," << y;
      }
    }
  }
}

TEST(CanvasText, InFieldCoversALongerPredecessorAndLogsOnlyItsText) {
  ClientArea area;
  DrawLog log;
  Canvas logged(area.dc, CanvasKind::Redraw, "Test", &log);
  logged.TextColor(Colour::kBlack);
  logged.TextInField(100, 50, "Wednesday", 300);
  logged.TextInField(100, 50, "May", 300);
  const int right = 100 + Font::System().TextWidth("May");
  for (int y = 48; y < 68; ++y) {
    for (int x = 95; x < 305; ++x) {
      const bool row = y >= 50 && y < 66 && x >= 100 && x < 300;
      const Rgb c = area.bitmap.Pixel(x, y);
      if (!row) {
        EXPECT_EQ(c, kArtWhite) << x << "," << y;
      } else if (x >= right) {
        EXPECT_EQ(c, Colour::kLightGrey) << x << "," << y;
      }
    }
  }
  ASSERT_EQ(log.Operations().size(), 4u);
  EXPECT_EQ(log.Operations()[3], LogOp::Text(100, 50, "May", Colour::kBlack));
}

TEST(CanvasBlit, CopiesTheWholeBitmapAtItsNaturalSize) {
  ClientArea area;
  Bitmap logo(200, 187, kArtBlue);
  logo.SetPixel(199, 186, kArtRed);
  area.canvas.Blit(220, 40, logo);
  EXPECT_EQ(area.bitmap.Pixel(220, 40), kArtBlue);
  EXPECT_EQ(area.bitmap.Pixel(419, 226), kArtRed);
  EXPECT_EQ(area.bitmap.Pixel(420, 226), kArtWhite);
  EXPECT_EQ(area.bitmap.Pixel(419, 227), kArtWhite);
  EXPECT_EQ(area.bitmap.Pixel(219, 40), kArtWhite);
  EXPECT_EQ(PixelsOf(area.bitmap, kArtBlue).size(), 200u * 187u - 1u);
}

TEST(CanvasRuns, PolylineAndStrokesDrawAsOneLinePerStroke) {
  std::vector<Point> points{{10, 10}, {30, 14}, {31, 40}, {5, 41}};
  std::vector<Segment> segments{{{50, 5}, {60, 5}}, {{50, 8}, {58, 20}}};
  for (PenStyle style : {PenStyle::Solid, PenStyle::Dotted}) {
    ClientArea run, single;
    run.canvas.Polyline(points, style, 1, kArtRed);
    run.canvas.Strokes(segments, style, 1, kArtRed);
    for (std::size_t i = 1; i < points.size(); ++i) {
      single.canvas.Line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, style, 1, kArtRed);
    }
    for (const Segment& s : segments)
      single.canvas.Line(s.from.x, s.from.y, s.to.x, s.to.y, style, 1, kArtRed);
    EXPECT_EQ(run.bitmap, single.bitmap);
  }
}

TEST(CanvasOperations, LeaveThePenAndBrushAsTheyWere) {
  const Pen pen{PenStyle::Dotted, 1, {1, 2, 3}};
  const Brush brush{false, {4, 5, 6}};
  Bitmap logo(3, 3);
  std::vector<Point> points{{1, 1}, {5, 5}, {9, 1}};
  std::vector<Segment> segments{{{1, 1}, {4, 4}}};
  std::vector<std::pair<const char*, std::function<void(Canvas&)>>> operations{
      {"Line", [](Canvas& c) { c.Line(1, 1, 50, 60, PenStyle::Solid, 3, Colour::kRed); }},
      {"Box", [](Canvas& c) { c.Box(1, 1, 637, 439, 3, Colour::kRed); }},
      {"Frame", [](Canvas& c) { c.Frame(1, 1, 636, 438, 2, Colour::kRed); }},
      {"TextColor", [](Canvas& c) { c.TextColor(Colour::kBlue); }},
      {"Text", [](Canvas& c) { c.Text(10, 10, "Cor=", 4); }},
      {"Blit", [&](Canvas& c) { c.Blit(5, 5, logo); }},
      {"Polyline", [&](Canvas& c) { c.Polyline(points, PenStyle::Solid, 2, Colour::kGreen); }},
      {"Strokes", [&](Canvas& c) { c.Strokes(segments, PenStyle::Solid, 5, Colour::kGreen); }},
  };
  for (const auto& [name, operation] : operations) {
    ClientArea area;
    area.dc.SelectPen(pen);
    area.dc.SelectBrush(brush);
    operation(area.canvas);
    EXPECT_EQ(area.dc.CurrentPen(), pen) << name;
    EXPECT_EQ(area.dc.CurrentBrush(), brush) << name;
  }
}

}  // namespace
