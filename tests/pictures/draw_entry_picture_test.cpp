#include "pictures/draw_entry_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/draw_log.h"
#include "screen_fixture.h"
#include "support/golden.h"
#include "support/log_op.h"

namespace {

constexpr std::string_view kCaption = "Enter New Data";
const std::string kLatestDate = "Wednesday February 26, 1997";

void RedrawSlots(ClientSurface& surface, const EntryToggle& toggle, DrawLog* log = nullptr) {
  DeviceContext dc = surface.Context();
  Canvas canvas(dc, CanvasKind::Redraw, kCaption, log);
  DrawEntryToggle(canvas, toggle);
}

// The window's paint: the picture on the paint's context, then the slot part
// on a context of its own.
void PaintEntryWindow(ClientSurface& surface, std::string_view date, const DrawNumbers& slots,
                      DrawLog* log = nullptr) {
  {
    DeviceContext dc = surface.Context();
    Canvas canvas(dc, CanvasKind::Paint, kCaption, log);
    PaintDrawEntry(canvas, date);
  }
  DeviceContext dc = surface.Context();
  Canvas canvas(dc, CanvasKind::Redraw, kCaption, log);
  DrawEntrySlotPart(canvas, slots);
}

Bitmap FreshPaint(std::string_view date, const DrawNumbers& slots, const Font& font = Font::System()) {
  ClientSurface surface(font);
  PaintEntryWindow(surface, date, slots);
  return surface.bitmap;
}

std::string SlotText(int n) {
  return n < 10 ? "  " + std::to_string(n) + " " : " " + std::to_string(n) + " ";
}

DrawOp MarkFrame(int n, Rgb colour) {
  const int k = (n - 1) / 7, i = (n - 1) % 7;
  return LogOp::Frame(41 * k + 80, 39 * i + 146, 41 * k + 106, 39 * i + 172, 4, colour);
}

TEST(PaintDrawEntry, DrawsUpToTheNumberGridThenTheSlotPart) {
  const Rgb darkBlue = Colour::kDarkBlue;
  std::vector<DrawOp> expected = {
      LogOp::Open(kCaption, false),
      LogOp::Frame(1, 1, 636, 438, 3, Colour::kRed),
      LogOp::TextColor(darkBlue),
      LogOp::Box(355, 244, 630, 332, 5, Colour::kRed),
      LogOp::Text(373, 260, "Use  Left Mouse Button  to  Select  or", darkBlue),
      LogOp::Text(373, 280, "Deselect  Numbers.    Unwanted  Old", darkBlue),
      LogOp::Text(373, 300, "Numbers Should be First Deselected.", darkBlue),
      LogOp::Text(41, 7, "Enter New Data for:", darkBlue),
      LogOp::TextColor(Colour::kYellow),
      LogOp::Text(80, 33, kLatestDate, Colour::kYellow),
  };
  for (int j = 1; j <= 5; ++j) expected.push_back(LogOp::Box(52 * j, 67, 52 * j + 38, 103, 3, Colour::kRed));
  expected.push_back(LogOp::TextColor(darkBlue));
  for (int i = 0; i <= 6; ++i) {
    for (int k = 0; k <= 4; ++k) {
      const int n = 7 * k + i + 1;
      expected.push_back(LogOp::Frame(41 * k + 74, 39 * i + 141, 41 * k + 111, 39 * i + 176, 3, darkBlue));
      expected.push_back(LogOp::Text(41 * k + 85, 39 * i + 151,
                                     n < 10 ? " " + std::to_string(n) : std::to_string(n), darkBlue));
    }
  }
  expected.push_back(LogOp::Open(kCaption, true));
  const DrawNumbers latest{2, 3, 5, 9, 28};
  for (int j = 1; j <= 5; ++j) {
    expected.push_back(LogOp::TextColor(Colour::kBlue));
    expected.push_back(
        LogOp::Text(52 * j + 6, 77, SlotText(latest[static_cast<std::size_t>(j - 1)]), Colour::kBlue));
  }
  for (int n : latest) expected.push_back(MarkFrame(n, Colour::kRed));
  expected.push_back(LogOp::TextColor(Colour::kBlue));

  ClientSurface surface;
  DrawLog log;
  PaintEntryWindow(surface, kLatestDate, latest, &log);
  std::vector<DrawOp> lines = log.Operations();
  ASSERT_EQ(lines.size(), expected.size() + 1);
  // The status line: its message, then spaces to the end of its field.
  const std::string status = LoggedText(lines.back());
  EXPECT_EQ(status.substr(0, 37), "    Data is VALID and CAN be Saved   ");
  EXPECT_EQ(status.find_first_not_of(' ', 37), std::string::npos);
  EXPECT_EQ(lines.back(), LogOp::Text(54, 114, status, Colour::kBlue));
  lines.pop_back();
  EXPECT_EQ(lines, expected);
}

TEST(DrawEntryToggle, WipesTheDeselectedMarkAndRedrawsTheSlots) {
  ClientSurface surface;
  DrawLog log;
  const EntryToggle toggle = ToggleEntryNumber({2, 3, 5, 9, 28}, 9);
  RedrawSlots(surface, toggle, &log);
  std::vector<DrawOp> expected = {LogOp::Open(kCaption, true), MarkFrame(9, Colour::kLightGrey)};
  for (int j = 1; j <= 5; ++j) {
    expected.push_back(LogOp::TextColor(Colour::kBlue));
    expected.push_back(LogOp::Text(
        52 * j + 6, 77, SlotText(toggle.entryNumbers[static_cast<std::size_t>(j - 1)]), Colour::kBlue));
  }
  for (int n : {2, 3, 5, 28}) expected.push_back(MarkFrame(n, Colour::kRed));
  expected.push_back(LogOp::TextColor(Colour::kRed));
  std::vector<DrawOp> lines = log.Operations();
  ASSERT_EQ(lines.size(), expected.size() + 1);
  EXPECT_EQ(LoggedText(lines.back()).substr(0, 34), "Data is INVALID and CAN'T be Saved");
  const auto* status = std::get_if<TextOp>(&lines.back());
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->x, 57);
  EXPECT_EQ(status->y, 114);
  lines.pop_back();
  EXPECT_EQ(lines, expected);
}

TEST(DrawEntryPicture, MatchesTheGoldenPictures) {
  ExpectMatchesGolden(FreshPaint(kLatestDate, {2, 3, 5, 9, 28}),
                      "tests/pictures/golden/draw_entry_latest.png");
  ExpectMatchesGolden(FreshPaint("Thursday February 27, 1997", kMissingDraw),
                      "tests/pictures/golden/draw_entry_next_draw.png");
  ExpectMatchesGolden(FreshPaint(kLatestDate, {0, 2, 3, 5, 28}),
                      "tests/pictures/golden/draw_entry_one_deselected.png");
}

// Toggles redraw in place: after every press the window must hold exactly
// the pixels of a fresh paint of the new slots.
TEST(DrawEntryToggle, RedrawsInPlaceExactlyAsAFreshPaint) {
  const Font narrow = Font::LoadFile("/usr/share/wine/fonts/sseriff.fon", 16);
  const std::vector<std::optional<std::uint8_t>> presses = {9, 35, 12, {}, 2,  35, 1,  1,  34, 4, 28,
                                                            3, 4,  5,  34, 10, 11, 12, 13, 14, 7, 29};
  for (const Font* font : {&Font::System(), &narrow}) {
    DrawNumbers slots{2, 3, 5, 9, 28};
    ClientSurface surface(*font);
    PaintEntryWindow(surface, kLatestDate, slots);
    for (std::size_t step = 0; step < presses.size(); ++step) {
      const EntryToggle toggle = ToggleEntryNumber(slots, presses[step]);
      RedrawSlots(surface, toggle);
      slots = toggle.entryNumbers;
      ASSERT_EQ(surface.bitmap, FreshPaint(kLatestDate, slots, *font)) << "step " << step;
    }
  }
}

TEST(DrawEntryStatusLine, ShowsARefusalThatTheNextToggleWipesOut) {
  const Font narrow = Font::LoadFile("/usr/share/wine/fonts/sseriff.fon", 16);
  for (const Font* font : {&Font::System(), &narrow}) {
    const DrawNumbers slots{2, 3, 5, 9, 28};
    ClientSurface surface(*font);
    PaintEntryWindow(surface, kLatestDate, slots);
    {
      DeviceContext dc = surface.Context();
      Canvas canvas(dc, CanvasKind::Redraw, kCaption);
      DrawEntryStatusLine(canvas, EntryRefusedStatus());
    }
    const Bitmap valid = FreshPaint(kLatestDate, slots, *font);
    ASSERT_NE(surface.bitmap, valid);
    RedrawSlots(surface, ToggleEntryNumber(slots, {}));
    EXPECT_EQ(surface.bitmap, valid);
    // And the other way round: the refusal covers the line it replaces.
    const DrawNumbers invalid{0, 2, 3, 5, 28};
    ClientSurface a(*font), b(*font);
    PaintEntryWindow(a, kLatestDate, slots);
    PaintEntryWindow(b, kLatestDate, invalid);
    for (ClientSurface* s : {&a, &b}) {
      DeviceContext dc = s->Context();
      Canvas canvas(dc, CanvasKind::Redraw, kCaption);
      DrawEntryStatusLine(canvas, EntryRefusedStatus());
    }
    const Rect statusBand{40, 110, 360, 134};
    for (int y = statusBand.top; y < statusBand.bottom; ++y) {
      for (int x = statusBand.left; x < statusBand.right; ++x) {
        ASSERT_EQ(a.bitmap.Pixel(x, y), b.bitmap.Pixel(x, y)) << x << "," << y;
      }
    }
  }
}

}  // namespace
