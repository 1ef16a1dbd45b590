/*
 * Drives push buttons with the fixture's mouse and key calls and checks what changes: the pressed
 * state, the focus, the pixels on the screen and the log. PrepareMain stacks three buttons with
 * gaps between them at the left of the main window, and the tests aim at the centre of one through
 * ScreenCentre. An accepted click leaves one "Main: control" line with the button's id in the log.
 */
#include <gtest/gtest.h>

#include "win/win_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ButtonTest : public WinTest {
 protected:
  void PrepareMain(OuterWindow& main) override {
    main.AddButton(5, "Five", 10, 10, 100, 30);
    main.AddButton(6, "Six", 10, 50, 100, 30);
    main.AddButton(7, "Seven", 10, 90, 100, 30);
  }
  // The id has to be one that PrepareMain added, since the result is dereferenced without a check.
  TButton& Button(int id) { return *mainWindow->FindButton(id); }
  Point ScreenCentre(int id) { return Centre(Button(id).WindowRect()); }
};

TEST_F(ButtonTest, AClickIsAPressAndAReleaseInside) {
  Point c = ScreenCentre(5);
  Press(c);
  EXPECT_TRUE(Button(5).IsPressed());
  EXPECT_THAT(log, IsEmpty());
  Release(c);
  EXPECT_FALSE(Button(5).IsPressed());
  EXPECT_THAT(log, ElementsAre("Main: control 5"));
}

TEST_F(ButtonTest, ReleasingOutsideIsNoClickAndComingBackInsideIs) {
  Point c = ScreenCentre(5);
  Press(c);
  // The buttons end at client x 110, so this point is outside them while the mouse button is still
  // held.
  MoveTo({400, 300});
  EXPECT_FALSE(Button(5).IsPressed());
  Release({400, 300});
  EXPECT_THAT(log, IsEmpty());

  // The log is still empty here, so the single entry expected below can only come from this second
  // press.
  Press(c);
  MoveTo({400, 300});
  MoveTo(c);
  EXPECT_TRUE(Button(5).IsPressed());
  Release(c);
  EXPECT_THAT(log, ElementsAre("Main: control 5"));
}

TEST_F(ButtonTest, ThePressedLookDiffersFromTheRaisedOneAndComesBack) {
  Rect r = Button(5).WindowRect();
  Point bevel{r.left + 1, r.top + 1};  // white when raised, dark when pressed
  Bitmap raised = app.Screen();
  EXPECT_EQ(raised.Pixel(bevel.x, bevel.y), (Rgb{255, 255, 255}));
  EXPECT_EQ(raised.Pixel(r.left, r.top + 5), (Rgb{0, 0, 0}));  // the black outline
  Press(ScreenCentre(5));
  EXPECT_EQ(app.Screen().Pixel(bevel.x, bevel.y), (Rgb{128, 128, 128}));
  MoveTo({400, 300});
  Release({400, 300});
  // Raised again; the click gave it the focus, which draws its dotted rectangle.
  EXPECT_EQ(app.Screen().Pixel(bevel.x, bevel.y), (Rgb{255, 255, 255}));
  EXPECT_EQ(app.Focus(), &Button(5));
}

TEST_F(ButtonTest, TabAndShiftTabMoveTheFocusAndSpacePressesTheFocusedButton) {
  ASSERT_EQ(app.Focus(), mainWindow);
  Bitmap unfocused = app.ClientPixels(*mainWindow);
  KeyPress(Key::Tab);
  EXPECT_EQ(app.Focus(), &Button(5));
  EXPECT_NE(app.ClientPixels(*mainWindow), unfocused);  // the focus rectangle
  KeyPress(Key::Tab);
  KeyPress(Key::Tab);
  EXPECT_EQ(app.Focus(), &Button(7));
  KeyPress(Key::Tab);
  EXPECT_EQ(app.Focus(), &Button(5));  // round again
  // The second argument is Shift: the order runs backwards from 5 and wraps to 7.
  KeyPress(Key::Tab, true);
  EXPECT_EQ(app.Focus(), &Button(7));
  KeyPress(Key::Tab, true);
  EXPECT_EQ(app.Focus(), &Button(6));
  KeyPress(Key::Space);
  EXPECT_THAT(log, ElementsAre("Main: control 6"));
}

TEST_F(ButtonTest, ButtonsOfADisabledWindowTakeNoInput) {
  mainWindow->EnableWindow(false);
  Click(ScreenCentre(5));
  EXPECT_FALSE(Button(5).IsPressed());
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(ButtonTest, WindowInfoListsTheButtonsWithTheirClientRectangles) {
  KeyPress(Key::Tab);
  std::vector<WindowInfo> windows = app.Windows();
  ASSERT_EQ(windows.size(), 1u);
  ASSERT_EQ(windows[0].buttons.size(), 3u);
  // The rectangle holds edges, not sizes: 10 + 100 = 110 and 50 + 30 = 80.
  EXPECT_EQ(windows[0].buttons[1], (ButtonInfo{6, "Six", {10, 50, 110, 80}, false}));
  EXPECT_TRUE(windows[0].buttons[0].focused);
  EXPECT_EQ(windows[0].type, "LogWindow");
}

}  // namespace
