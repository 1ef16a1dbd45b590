#include "platform/win/window_stack.h"

#include "win/win_fixture.h"

namespace {

// Closes itself on command 500 and then lets the loop run before it looks at
// itself again, as a handler showing progress would.
class SelfClosingWindow : public TWindow {
 public:
  SelfClosingWindow(TWindow* parent, bool& freed, bool& freedInHandler)
      : TWindow(parent, "Self"), freed_(freed), freedInHandler_(freedInHandler) {}
  ~SelfClosingWindow() override { freed_ = true; }

  static const HandlerTable kHandlers;
  const HandlerTable& Handlers() const override { return kHandlers; }

  void CloseAndPump(const Message&) {
    TApplication& app = App();
    CloseWindow();
    app.PumpPending();
    freedInHandler_ = freed_;
  }

 private:
  bool& freed_;
  bool& freedInHandler_;
};

const HandlerEntry kSelfClosingEntries[] = {
    {HandlerKind::Command, 500, Handle(&SelfClosingWindow::CloseAndPump)},
};
const HandlerTable SelfClosingWindow::kHandlers{&TWindow::kHandlers, kSelfClosingEntries};

using WindowStackTest = WinTest;

TEST_F(WindowStackTest, AWindowClosedByItsOwnHandlerLivesUntilTheHandlerReturns) {
  bool freed = false;
  bool freedInHandler = true;
  auto& w = app.Make(std::make_unique<SelfClosingWindow>(mainWindow, freed, freedInHandler));
  app.PostMessage(w, Message::Command(500));
  app.PumpPending();
  EXPECT_FALSE(freedInHandler);
  EXPECT_TRUE(freed);
  EXPECT_EQ(app.ActivatedWindow(), mainWindow);  // the topmost window left
}

}  // namespace
