/*
 * Moves the main window with the arrow keys after choosing Move in its system menu, and checks
 * where its top-left corner lands. The window starts at (0, 0) and an arrow shifts it by 8 pixels.
 * Return or a click keeps the new place, and Escape goes back to where that move began.
 */
#include <gtest/gtest.h>

#include "platform/win/window_geometry.h"
#include "win/win_fixture.h"

namespace {

class KeyboardMoveTest : public WinTest {
 protected:
  // The system menu from the keyboard, then its second item, Move.
  void StartMove() {
    KeyPress(Key::Space, false, true);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(app.MenuOpen());
    // Alt+Space opens the menu on its first item, so one Down reaches Move; opened by mouse it
    // takes two.
    KeyPress(Key::Down);
    KeyPress(Key::Return);
    ASSERT_FALSE(app.MenuOpen());
  }
  Point TopLeft() const { return {mainWindow->WindowRect().left, mainWindow->WindowRect().top}; }
};

TEST_F(KeyboardMoveTest, ArrowsMoveTheWindowReturnKeepsItEscapePutsItBack) {
  StartMove();
  KeyPress(Key::Right);
  KeyPress(Key::Right);
  KeyPress(Key::Down);
  EXPECT_EQ(TopLeft(), (Point{16, 8}));
  KeyPress(Key::Return);
  KeyPress(Key::Left);  // the move has ended: the key is the window's again
  EXPECT_EQ(TopLeft(), (Point{16, 8}));

  Click({16 + 10, 8 + 10});  // the system-menu box opens it with nothing selected
  ASSERT_TRUE(app.MenuOpen());
  KeyPress(Key::Down);
  KeyPress(Key::Down);
  KeyPress(Key::Return);
  KeyPress(Key::Up);
  KeyPress(Key::Left);
  EXPECT_EQ(TopLeft(), (Point{8, 0}));
  KeyPress(Key::Escape);
  EXPECT_EQ(TopLeft(), (Point{16, 8}));
  KeyPress(Key::Up);
  EXPECT_EQ(TopLeft(), (Point{16, 8}));
}

TEST_F(KeyboardMoveTest, TheMiddleOfTheCaptionStaysOnTheScreen) {
  const Rect caption = FrameLayoutOf(*mainWindow).caption;
  // Read while the window is at (0, 0), so the caption's middle is also its offset from the
  // window's corner.
  const Point grab{caption.left + caption.Width() / 2, caption.top + caption.Height() / 2};
  StartMove();
  for (int i = 0; i < 100; ++i) {
    KeyPress(Key::Left);
    KeyPress(Key::Up);
  }
  EXPECT_EQ(TopLeft(), (Point{-grab.x, -grab.y}));
  for (int i = 0; i < 200; ++i) {
    KeyPress(Key::Right);
    KeyPress(Key::Down);
  }
  // The last pixel is (639, 479). Neither is a multiple of 8 away from 0, so the final step is cut
  // short at the edge.
  EXPECT_EQ(TopLeft(), (Point{639 - grab.x, 479 - grab.y}));
}

TEST_F(KeyboardMoveTest, AClickEndsTheMoveWhereTheWindowStands) {
  StartMove();
  KeyPress(Key::Down);
  Click({300, 300});
  // The click that ends the move is used up by it and never reaches the window.
  EXPECT_TRUE(log.empty());
  KeyPress(Key::Down);
  EXPECT_EQ(TopLeft(), (Point{0, 8}));
  Click({300, 300});
  EXPECT_EQ(log.size(), 1u);  // the next click is the window's
}

}  // namespace
