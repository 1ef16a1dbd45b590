#include <gtest/gtest.h>

#include "platform/win/system_colors.h"
#include "win/win_fixture.h"

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

class ZOrderTest : public WinTest {
 protected:
  std::vector<std::string> Captions() {
    std::vector<std::string> out;
    for (const WindowInfo& w : app.Windows()) out.push_back(w.caption);
    return out;
  }
};

TEST_F(ZOrderTest, OwnedPopupsStayAboveTheirOwnerWhenTheOwnerIsClicked) {
  OpenPopup(mainWindow, "Owned", {300, 200, 600, 400});
  OpenPopup(nullptr, "Other", {50, 250, 250, 450});
  ASSERT_EQ(Captions(), (std::vector<std::string>{"Main", "Owned", "Other"}));

  Click({100, 100});  // the main window's client area
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Other", "Main", "Owned"}));
  std::vector<WindowInfo> windows = app.Windows();
  EXPECT_TRUE(windows[1].active);                     // activated, though below its pop-up
  EXPECT_EQ(app.ActiveWindow()->Caption(), "Owned");  // the topmost that takes input
}

TEST_F(ZOrderTest, TheScreenShowsTheTopWindowAndUncoversTheOneBelow) {
  mainWindow->paintColor = kRed;
  mainWindow->Invalidate();
  app.PumpPending();
  InnerWindow& w = OpenPopup(mainWindow, "Top", {100, 100, 300, 300});
  w.paintColor = kBlue;
  w.Invalidate();
  app.PumpPending();
  EXPECT_EQ(app.WindowAt({200, 200}), &w);
  EXPECT_EQ(app.Screen().Pixel(200, 200), kBlue);
  EXPECT_EQ(app.Screen().Pixel(50, 200), kRed);
  w.CloseWindow();
  app.PumpPending();
  EXPECT_EQ(app.Screen().Pixel(200, 200), kRed);
}

TEST_F(ZOrderTest, DraggingTheCaptionMovesTheWindowAndRepaintsWhatItUncovers) {
  mainWindow->paintColor = kRed;
  mainWindow->Invalidate();
  app.PumpPending();
  InnerWindow& w = OpenPopup(mainWindow, "Moved", {100, 100, 300, 300});
  w.paintColor = kBlue;
  w.Invalidate();
  app.PumpPending();

  Press({200, 110});  // on the caption
  MoveTo({250, 140});
  MoveTo({260, 150});
  Release({260, 150});
  EXPECT_EQ(w.WindowRect(), (Rect{160, 140, 360, 340}));
  EXPECT_EQ(app.Screen().Pixel(120, 120), kRed);   // uncovered: the main window painted again
  EXPECT_EQ(app.Screen().Pixel(350, 330), kBlue);  // the window's own pixels came with it
  MoveTo({400, 400});
  EXPECT_EQ(w.WindowRect().left, 160);  // released: no more dragging
}

TEST_F(ZOrderTest, MinimizingTheMainWindowHidesItsPopupsAndTheIconRestoresBoth) {
  OpenPopup(mainWindow, "Owned", {0, 0, 640, 480});
  // The pop-up covers the main window's minimize box: move it aside first.
  Press({300, 10});
  MoveTo({300, 300});
  Release({300, 300});
  Click({630, 10});
  std::vector<WindowInfo> windows = app.Windows();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_TRUE(windows[0].minimized);
  EXPECT_EQ(app.ActiveWindow(), nullptr);
  EXPECT_EQ(app.WindowAt({320, 400}), nullptr);  // the pop-up is hidden too
  Click({48, 440});                              // the icon
  EXPECT_FALSE(app.Windows()[0].minimized);
  EXPECT_EQ(app.ActiveWindow()->Caption(), "Owned");
}

TEST_F(ZOrderTest, ALongIconTitleStaysOnTheScreen) {
  mainWindow->SetCaption("Tesk 'Cash 5' Lottery Analyzer");
  Click({630, 10});
  ASSERT_TRUE(app.Windows()[0].minimized);
  // The title under the icon in the first slot: its first letter is not cut
  // off by the screen's left edge.
  for (int y = 440; y < 480; ++y) EXPECT_NE(app.Screen().Pixel(0, y), kColorWhite) << y;
  int ink = 0;
  for (int y = 440; y < 480; ++y)
    for (int x = 0; x < 8; ++x) ink += app.Screen().Pixel(x, y) == kColorWhite;
  EXPECT_GT(ink, 0);
}

}  // namespace
