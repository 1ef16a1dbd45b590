/*
 * Queries a running application for its windows, menus and pixels, and checks that this neither
 * changes the screen nor presents it again.
 */
#include "platform/win/window_inspector.h"

#include "win/win_fixture.h"

namespace {

using WindowInspectorTest = WinTest;

TEST_F(WindowInspectorTest, QueriesLeaveTheScreenAsItWas) {
  OpenPopup(mainWindow, "Owned", {100, 100, 300, 300});
  int presents = backend.PresentCount();
  Bitmap before = app.Screen();
  EXPECT_EQ(app.Windows().size(), 2u);
  EXPECT_FALSE(app.OpenDialog());
  EXPECT_FALSE(app.MenuOpen());
  EXPECT_FALSE(app.MenuBarItemRect(*mainWindow, 0));  // no menu
  EXPECT_EQ(app.ActiveWindow()->Caption(), "Owned");
  EXPECT_EQ(app.WindowAt({50, 50}), mainWindow);
  app.ClientPixels(*mainWindow);
  // Lets queued work run first, so that a repaint a query had only requested would be noticed too.
  app.PumpPending();
  EXPECT_EQ(backend.PresentCount(), presents);
  EXPECT_EQ(app.Screen(), before);
}

}  // namespace
