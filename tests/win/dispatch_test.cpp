/*
 * Checks how messages find their handler. A table lookup goes by kind and number, and a command
 * sent to the main window starts at the focused window and climbs until a window handles it. The
 * windows write what they handled to one shared log, so its order is the order of handling. Sent
 * commands and CloseWindow act before they return, while posted messages and injected input wait
 * for PumpPending.
 */
#include <gtest/gtest.h>

#include "win/win_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(HandlerTableTest, SearchesOwnEntriesThenUpTheChainOfBases) {
  const HandlerTable& inner = InnerWindow::kHandlers;
  // Its own entry, then its base family's, then nothing.
  ASSERT_NE(inner.Find(HandlerKind::Command, 100), nullptr);
  EXPECT_EQ(inner.Find(HandlerKind::Command, 100)->handler, Handle(&InnerWindow::Command));
  EXPECT_NE(inner.Find(HandlerKind::Control, 5), nullptr);
  EXPECT_NE(inner.Find(HandlerKind::Message, kMsgDestroy), nullptr);
  EXPECT_EQ(inner.Find(HandlerKind::Command, 300), nullptr);
  // The same number under another kind is another entry.
  EXPECT_EQ(inner.Find(HandlerKind::Control, 100), nullptr);
  EXPECT_EQ(inner.Find(HandlerKind::Command, 5), nullptr);
}

class DispatchTest : public WinTest {};

TEST_F(DispatchTest, CommandToTheMainWindowReachesTheFocusedWindowFirstThenItsParents) {
  InnerWindow& child = OpenPopup(mainWindow, "Child");
  ASSERT_EQ(app.Focus(), &child);

  EXPECT_TRUE(app.SendCommand(*mainWindow, 100));   // both handle it: the focused one wins
  EXPECT_TRUE(app.SendCommand(*mainWindow, 300));   // only the parent handles it
  EXPECT_FALSE(app.SendCommand(*mainWindow, 400));  // nobody: dropped
  EXPECT_THAT(log, ElementsAre("Child: command 100", "Main: command 300"));
}

TEST_F(DispatchTest, AFocusedButtonPassesCommandsToItsOwner) {
  InnerWindow* child = nullptr;
  {
    auto w = std::make_unique<InnerWindow>(mainWindow, "Child", log);
    w->SetStyle(kStylePopup | kStyleVisible | kStyleCaption);
    w->AddButton(5, "Five", 10, 10, 80, 30);
    // Make takes over the unique_ptr, so from here the window is reached through the reference it
    // returns.
    child = &app.Make(std::move(w));
  }
  app.PumpPending();
  app.SetFocus(child->FindButton(5));
  // The button has no handler for 100, so the command climbs to Child, which stops it before Main,
  // although Main handles 100 too.
  app.SendCommand(*mainWindow, 100);
  EXPECT_THAT(log, ElementsAre("Child: command 100"));
}

TEST_F(DispatchTest, MenuCommandPostedToTheMainWindowIsRoutedLikeASentOne) {
  OpenPopup(mainWindow, "Child");
  app.PostMessage(*mainWindow, Message::Command(100));
  EXPECT_THAT(log, IsEmpty());  // posted: handled by the loop, not at once
  app.PumpPending();
  EXPECT_THAT(log, ElementsAre("Child: command 100"));
}

TEST_F(DispatchTest, LeftButtonDownCarriesClientCoordinates) {
  InnerWindow& child = OpenPopup(mainWindow, "Child", {100, 50, 400, 300});
  // With the window at (100, 50) this gives (111, 90); delivery has to undo the conversion for the
  // log to show 10,20 again.
  Point screen = child.ClientToScreen({10, 20});
  EXPECT_EQ(screen, (Point{100 + 1 + 10, 50 + 20 + 20}));  // border, caption (no menu)
  Click(screen);
  EXPECT_THAT(log, ElementsAre("Child: down 10,20"));
}

TEST_F(DispatchTest, ClosingDestroysOwnedPopupsFirstAndTheMainWindowEndsTheLoop) {
  OpenPopup(mainWindow, "Child");
  EXPECT_TRUE(app.Running());
  mainWindow->CloseWindow();
  EXPECT_THAT(log, ElementsAre("Child: destroy", "Main: destroy"));
  EXPECT_FALSE(app.Running());
  EXPECT_EQ(app.MainWindow(), nullptr);
  EXPECT_TRUE(app.Windows().empty());
}

TEST_F(DispatchTest, QuitRequestFromTheBackendClosesTheMainWindowInAnyState) {
  OpenPopup(mainWindow, "Child");
  // Injecting only queues the request. The open popup has the focus, yet the request still goes to
  // the main window.
  backend.Inject(InputEvent::QuitRequest());
  app.PumpPending();
  EXPECT_FALSE(app.Running());
}

class RefusingWindow : public InnerWindow {
 public:
  using InnerWindow::InnerWindow;
  bool CanClose() override { return false; }
};

TEST_F(DispatchTest, CloseAsksCanClose) {
  RefusingWindow& w = OpenPopup<RefusingWindow>(mainWindow, "Stubborn");
  w.CloseWindow();
  EXPECT_TRUE(w.IsCreated());
  // Destroy does not ask CanClose, so a window that refuses to close can still be removed.
  w.Destroy();
  EXPECT_FALSE(w.IsCreated());
}

}  // namespace
