#include <gtest/gtest.h>

#include "platform/backend/headless/replay_actions.h"
#include "win/win_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// "File": 10, 11 (greyed), "More" -> 20, 21; "Edit": 40; "Help" at the right end: 30.
MenuResource TestMenu() {
  MenuResource r;
  r.name = "test";
  MenuPopupResource file{
      "File",
      false,
      {{10, "Open", {}}, {11, "Greyed", {}}, {0, "More", {{20, "Twenty", {}}, {21, "Twenty-one", {}}}}}};
  r.popups = {file, {"Edit", false, {{40, "Cut", {}}}}, {"Help", true, {{30, "About", {}}}}};
  return r;
}

class MenuTest : public WinTest {
 protected:
  void PrepareMain(OuterWindow& main) override {
    main.SetMenu(TestMenu());
    main.GetMenu()->Enable(11, false);
  }
  Point Title(int popup) { return Centre(*app.MenuBarItemRect(*mainWindow, popup)); }
  Point Item(int popup, std::vector<int> path) { return Centre(*app.MenuItemRect(*mainWindow, popup, path)); }
};

TEST_F(MenuTest, TheMenuIsBuiltFromTheResourceWithHelpAtTheRightEnd) {
  const Menu& menu = *mainWindow->GetMenu();
  ASSERT_EQ(menu.Popups().size(), 3u);
  EXPECT_EQ(menu.IsEnabled(11), false);
  EXPECT_EQ(menu.IsEnabled(21), true);
  EXPECT_EQ(menu.IsEnabled(99), std::nullopt);
  EXPECT_EQ(app.MenuBarItemRect(*mainWindow, 2)->right, 639);  // inside the border
  EXPECT_LT(app.MenuBarItemRect(*mainWindow, 0)->right, app.MenuBarItemRect(*mainWindow, 1)->right);
  EXPECT_EQ(app.MenuBarItemRect(*mainWindow, 0)->top, 20);
}

TEST_F(MenuTest, ChoosingAnItemByMouseSendsItsCommandAndLeavesNothingBehind) {
  Bitmap before = app.Screen();
  Click(Title(0));
  EXPECT_TRUE(app.MenuOpen());
  EXPECT_NE(app.Screen(), before);  // the drop-down over the window
  EXPECT_THAT(log, IsEmpty());
  Click(Item(0, {0}));
  EXPECT_FALSE(app.MenuOpen());
  EXPECT_THAT(log, ElementsAre("Main: command 10"));
  EXPECT_EQ(app.Screen(), before);
}

TEST_F(MenuTest, PressingATitleAndDraggingToAnItemChoosesItOnRelease) {
  Press(Title(0));
  MoveTo(Title(1));  // over the next title: its popup opens instead
  MoveTo(Item(1, {0}));
  Release(Item(1, {0}));
  Press(Title(0));
  MoveTo(Item(0, {2}));  // over the sub-popup's item: the sub-popup opens
  MoveTo(Item(0, {2, 0}));
  Release(Item(0, {2, 0}));
  EXPECT_THAT(log, ElementsAre("Main: command 40", "Main: command 20"));
  Press(Title(0));
  Release({400, 300});  // let go outside: nothing chosen, the menu closes
  EXPECT_FALSE(app.MenuOpen());
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(MenuTest, AGreyedItemDoesNothingByMouseOrKeyboard) {
  Click(Title(0));
  Click(Item(0, {1}));
  EXPECT_THAT(log, IsEmpty());
  EXPECT_FALSE(app.MenuOpen());

  KeyPress(Key::F10);
  KeyPress(Key::Down);  // drops "File", on "Open"
  KeyPress(Key::Down);  // "Greyed"
  KeyPress(Key::Return);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_TRUE(app.MenuOpen());
  KeyPress(Key::Escape);
  KeyPress(Key::Escape);
  EXPECT_FALSE(app.MenuOpen());

  mainWindow->GetMenu()->Enable(11, true);
  KeyPress(Key::Alt);
  KeyPress(Key::Down);
  KeyPress(Key::Down);
  KeyPress(Key::Return);
  EXPECT_THAT(log, ElementsAre("Main: command 11"));
}

TEST_F(MenuTest, KeyboardMovesBetweenPopupsItemsAndSubPopups) {
  KeyPress(Key::F10);
  KeyPress(Key::Down);   // drops "File", on "Open"
  KeyPress(Key::Up);     // wraps to "More"
  KeyPress(Key::Right);  // opens it, on "Twenty"
  KeyPress(Key::Down);
  KeyPress(Key::Return);
  KeyPress(Key::F10);
  KeyPress(Key::Left);    // the title "Help", not dropped
  KeyPress(Key::Return);  // drops it, on "About"
  KeyPress(Key::Return);
  KeyPress(Key::F10);
  KeyPress(Key::Down);
  KeyPress(Key::Right);  // a dropped popup's neighbour drops too: "Edit", on "Cut"
  KeyPress(Key::Return);
  EXPECT_THAT(log, ElementsAre("Main: command 21", "Main: command 30", "Main: command 40"));
  EXPECT_FALSE(app.MenuOpen());
}

// F10 and Alt only select the first title, as in the programs of that era:
// nothing drops down until Down, Up or Return (or a click on the title).
TEST_F(MenuTest, F10SelectsATitleWithoutDroppingItsPopup) {
  Bitmap before = app.Screen();
  KeyPress(Key::F10);
  EXPECT_TRUE(app.MenuOpen());
  Bitmap titleOnly = app.Screen();
  EXPECT_NE(titleOnly, before);
  Click(Title(0));
  EXPECT_NE(app.Screen(), titleOnly);  // dropped down
  Click(Item(0, {0}));
  KeyPress(Key::Alt);
  KeyPress(Key::Right);
  KeyPress(Key::Right);
  EXPECT_THAT(log, ElementsAre("Main: command 10"));
  KeyPress(Key::Escape);
  EXPECT_FALSE(app.MenuOpen());
  EXPECT_EQ(app.Screen(), before);
}

TEST_F(MenuTest, EscapeClosesTheSubPopupFirst) {
  KeyPress(Key::F10);
  KeyPress(Key::Down);
  KeyPress(Key::Up);
  KeyPress(Key::Right);
  KeyPress(Key::Escape);  // the sub-popup
  EXPECT_TRUE(app.MenuOpen());
  KeyPress(Key::Escape);  // the popup, its title stays selected
  EXPECT_TRUE(app.MenuOpen());
  KeyPress(Key::Escape);
  EXPECT_FALSE(app.MenuOpen());
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(MenuTest, ASubPopupOpensToTheRightOfItsItem) {
  Rect item = *app.MenuItemRect(*mainWindow, 0, {2});
  Rect sub = *app.MenuItemRect(*mainWindow, 0, {2, 0});
  EXPECT_GE(sub.left, item.right);
  EXPECT_EQ(sub.top, item.top);
  Click(Title(0));
  Click(Item(0, {2}));
  EXPECT_TRUE(app.MenuOpen());
  Click(Item(0, {2, 1}));
  EXPECT_THAT(log, ElementsAre("Main: command 21"));
}

// A press outside the open menu closes it and is then delivered as any
// other: to the client area, to a push button (which clicks on release),
// also while only a title is selected after Escape closed its popup.
TEST_F(MenuTest, AClickOutsideClosesTheMenuAndGoesOnToWhatIsUnderIt) {
  mainWindow->AddButton(5, "Five", 10, 300, 100, 30);
  const Point button{61, 354};  // the button's centre on the screen (the client area starts at 1,39)
  Click(Title(0));
  Click({400, 300});
  EXPECT_FALSE(app.MenuOpen());
  EXPECT_THAT(log, ElementsAre("Main: down 399,261"));
  log.clear();
  Click(Title(1));
  Click(Item(1, {0}));  // a click in the menu stays the menu's
  Click(Title(0));
  Click(button);
  EXPECT_FALSE(app.MenuOpen());
  EXPECT_THAT(log, ElementsAre("Main: command 40", "Main: control 5"));
  log.clear();
  KeyPress(Key::F10);
  KeyPress(Key::Down);
  KeyPress(Key::Escape);  // the popup closes, its title stays selected
  ASSERT_TRUE(app.MenuOpen());
  Click(button);
  EXPECT_FALSE(app.MenuOpen());
  EXPECT_THAT(log, ElementsAre("Main: control 5"));
}

TEST_F(MenuTest, ReplayMenuActionGoesThroughThePopupsAsAPersonWould) {
  auto run = [&](int id) {
    ReplayCommand c;
    c.kind = ReplayCommand::Kind::Menu;
    c.id = id;
    ASSERT_TRUE(InjectReplayInput(app, backend, c));
    app.PumpPending();
  };
  run(21);
  run(11);  // greyed
  run(30);
  EXPECT_THAT(log, ElementsAre("Main: command 21", "Main: command 30"));
  EXPECT_FALSE(app.MenuOpen());
  ReplayCommand missing;
  missing.kind = ReplayCommand::Kind::Menu;
  missing.id = 77;
  EXPECT_THROW(InjectReplayInput(app, backend, missing), ReplayActionError);
}

TEST_F(MenuTest, TheSystemMenuClosesTheMainWindow) {
  Click({10, 10});  // the system-menu box
  ASSERT_TRUE(app.MenuOpen());
  KeyPress(Key::Up);  // wraps to the last item, greyed "Switch To..."
  KeyPress(Key::Up);  // "Close"
  KeyPress(Key::Return);
  EXPECT_FALSE(app.Running());
}

TEST_F(MenuTest, AltF4ClosesOnlyAWindowWithASystemMenu) {
  InnerWindow& w = OpenPopup(mainWindow, "No system menu");
  KeyPress(Key::F4, false, true);
  EXPECT_TRUE(w.IsCreated());
  w.Destroy();
  app.PumpPending();
  KeyPress(Key::F4, false, true);
  EXPECT_FALSE(app.Running());
}

}  // namespace
