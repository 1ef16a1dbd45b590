#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/gfx/font.h"
#include "win/win_fixture.h"

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGreen{0, 255, 0};

class PaintTest : public WinTest {};

TEST_F(PaintTest, AWindowOf640By480HasA638By440ClientAreaAt1And39) {
  mainWindow->SetMenu(Menu(std::vector<MenuPopup>{{"File", false, {{10, "Open", true, false, {}}}}}));
  EXPECT_EQ(mainWindow->ClientRect(), (Rect{0, 0, 638, 440}));
  EXPECT_EQ(mainWindow->ClientScreenRect(), (Rect{1, 39, 639, 479}));
  app.PumpPending();
  const Bitmap& screen = app.Screen();
  EXPECT_EQ(screen.Pixel(0, 200), (Rgb{0, 0, 0}));         // border
  EXPECT_EQ(screen.Pixel(320, 19), (Rgb{0, 0, 0}));        // caption's bottom line
  EXPECT_EQ(screen.Pixel(320, 38), (Rgb{0, 0, 0}));        // menu bar's bottom line
  EXPECT_EQ(screen.Pixel(600, 30), (Rgb{255, 255, 255}));  // menu bar
  EXPECT_EQ(screen.Pixel(1, 39), kLightGrey);              // the erased client area
  EXPECT_EQ(screen.Pixel(638, 478), kLightGrey);
}

TEST_F(PaintTest, TheActiveCaptionLooksDifferentFromAnInactiveOne) {
  Rgb active = app.Screen().Pixel(100, 10);
  InnerWindow& child = OpenPopup(mainWindow, "Child", {0, 100, 640, 380});
  EXPECT_EQ(app.Screen().Pixel(100, 110), active);
  EXPECT_NE(app.Screen().Pixel(100, 10), active);  // the main window lost the active look
  child.Destroy();
  app.PumpPending();
  EXPECT_EQ(app.Screen().Pixel(100, 10), active);
}

TEST_F(PaintTest, InvalidationWithoutEraseKeepsOldPixelsAndPaintChangesOnlyTheRectangle) {
  mainWindow->paintColor = kRed;
  mainWindow->Invalidate();
  app.PumpPending();
  ASSERT_EQ(app.ClientPixels(*mainWindow).Pixel(300, 300), kRed);

  mainWindow->paintColor.reset();  // paints nothing: what stays shows that nothing was erased
  mainWindow->InvalidateRect({3, 3, 637, 394});
  app.PumpPending();
  EXPECT_EQ(app.ClientPixels(*mainWindow).Pixel(300, 300), kRed);

  mainWindow->paintColor = kBlue;  // paints everything: only the rectangle may change
  mainWindow->InvalidateRect({3, 3, 637, 394});
  app.PumpPending();
  Bitmap client = app.ClientPixels(*mainWindow);
  EXPECT_EQ(mainWindow->paintedRects.back(), (Rect{3, 3, 637, 394}));
  EXPECT_EQ(client.Pixel(3, 3), kBlue);
  EXPECT_EQ(client.Pixel(636, 393), kBlue);
  EXPECT_EQ(client.Pixel(2, 100), kRed);
  EXPECT_EQ(client.Pixel(637, 100), kRed);
  EXPECT_EQ(client.Pixel(300, 394), kRed);  // nothing below y = 394 is repainted
  EXPECT_EQ(client.Pixel(300, 439), kRed);
}

TEST_F(PaintTest, InvalidationWithEraseFillsTheBackgroundFirst) {
  mainWindow->paintColor = kRed;
  mainWindow->Invalidate();
  app.PumpPending();
  mainWindow->paintColor.reset();
  mainWindow->InvalidateRect({10, 10, 20, 20}, true);
  app.PumpPending();
  Bitmap client = app.ClientPixels(*mainWindow);
  EXPECT_EQ(client.Pixel(10, 10), kLightGrey);
  EXPECT_EQ(client.Pixel(19, 19), kLightGrey);
  EXPECT_EQ(client.Pixel(20, 20), kRed);
}

// A new window's backing is made in its background colour, and its first
// paint need not erase it again, unless something changed it in between.
TEST_F(PaintTest, AFirstPaintErasesWhatChangedSinceTheWindowWasMade) {
  struct Case {
    const char* what;
    bool drawnBefore;               // drawn in through a client device context before the paint
    std::optional<Rgb> background;  // the background set after the window was made
    Rgb expected;
  };
  const Case cases[] = {
      {"nothing changed", false, std::nullopt, kLightGrey},
      {"drawn in before", true, std::nullopt, kLightGrey},
      {"another background", false, kBlue, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto made = std::make_unique<InnerWindow>(mainWindow, "New", log);
    made->SetStyle(kStylePopup | kStyleVisible | kStyleCaption);
    made->SetSize(640, 480);
    InnerWindow& w = app.Make(std::move(made));
    if (c.drawnBefore) w.GetClientDC()->FillRect({0, 0, 640, 480}, kRed);
    if (c.background) w.SetBackground(*c.background);
    app.PumpPending();
    ASSERT_EQ(w.paints, 1);
    const Bitmap client = app.ClientPixels(w);
    EXPECT_EQ(client.Pixel(0, 0), c.expected);
    EXPECT_EQ(client.Pixel(client.Width() - 1, client.Height() - 1), c.expected);
    w.Destroy();
    app.PumpPending();
  }
}

TEST_F(PaintTest, RectanglesAddUpUntilThePaint) {
  mainWindow->InvalidateRect({10, 10, 20, 20});
  mainWindow->InvalidateRect({30, 5, 40, 15});
  int before = mainWindow->paints;
  app.PumpPending();
  EXPECT_EQ(mainWindow->paints, before + 1);
  EXPECT_EQ(mainWindow->paintedRects.back(), (Rect{10, 5, 40, 20}));
}

// Its paint ends by drawing in place through a client device context, as the
// redraw handlers do: that drawing is not limited to the invalid rectangle.
class RedrawingWindow : public InnerWindow {
 public:
  using InnerWindow::InnerWindow;
  void Paint(DeviceContext& dc, const Rect& invalid) override {
    InnerWindow::Paint(dc, invalid);
    ClientDC redraw = GetClientDC();
    redraw->FillRect({0, 400, 10, 410}, kGreen);
  }
};

TEST_F(PaintTest, AClientDeviceContextDrawsAnywhereInTheClientAreaEvenDuringAPaint) {
  RedrawingWindow& w = OpenPopup<RedrawingWindow>(mainWindow, "Redraw");
  w.paintColor = kRed;
  w.InvalidateRect({3, 3, 637, 394});
  app.PumpPending();
  Bitmap client = app.ClientPixels(w);
  EXPECT_EQ(client.Pixel(5, 405), kGreen);
  EXPECT_EQ(client.Pixel(100, 100), kRed);
  EXPECT_EQ(client.Pixel(100, 420), kLightGrey);
  Rect c = w.ClientScreenRect();
  EXPECT_EQ(app.Screen().Pixel(c.left + 5, c.top + 405), kGreen);
}

TEST_F(PaintTest, ClosingAWindowInvalidatesWithEraseOnlyWhatItUncovers) {
  mainWindow->paintColor = kRed;
  mainWindow->Invalidate();
  app.PumpPending();
  InnerWindow& child = OpenPopup(mainWindow, "Child", {100, 100, 300, 200});
  child.paintColor = kBlue;
  child.Invalidate();
  app.PumpPending();
  EXPECT_EQ(app.Screen().Pixel(150, 150), kBlue);

  int before = mainWindow->paints;
  child.Destroy();
  app.PumpPending();
  EXPECT_EQ(mainWindow->paints, before + 1);
  // The uncovered screen area in main-window client coordinates (client at (1,20)).
  EXPECT_EQ(mainWindow->paintedRects.back(), (Rect{99, 80, 299, 180}));
  EXPECT_EQ(app.Screen().Pixel(150, 150), kRed);
}

TEST_F(PaintTest, EachWindowKeepsItsPixelsWhileCovered) {
  mainWindow->paintColor = kRed;
  mainWindow->Invalidate();
  app.PumpPending();
  InnerWindow& child = OpenPopup(mainWindow, "Child", {100, 100, 300, 200});
  child.paintColor = kBlue;
  child.Invalidate();
  app.PumpPending();
  Bitmap mainClient = app.ClientPixels(*mainWindow);
  EXPECT_EQ(mainClient.Pixel(150, 100), kRed);  // under the child, still the main window's own
}

}  // namespace
