#include <gtest/gtest.h>

#include "platform/backend/headless/replay_actions.h"
#include "win/win_fixture.h"

namespace {

using ::testing::ElementsAre;

class LogApp : public TApplication {
 public:
  explicit LogApp(std::vector<std::string>& log) : TApplication("test"), log_(log) {}
  void InitMainWindow() override {
    auto main = std::make_unique<OuterWindow>(nullptr, "Main", log_);
    main->SetStyle(kStylePopup | kStyleVisible | kStyleCaption | kStyleSysMenu);
    main->AddButton(5, "Five", 10, 10, 100, 30);
    main->AddButton(6, "Six", 10, 50, 100, 30);
    SetMainWindow(std::move(main));
  }

 private:
  std::vector<std::string>& log_;
};

// The way a driver runs a script: the loop asks for the next line whenever it
// waits for input, so that everything a line caused is handled before the next.
TEST(ReplayRunTest, AScriptRunsThroughTheMessageLoopToTheEnd) {
  std::vector<std::string> log;
  LogApp app(log);
  HeadlessBackend backend;
  std::vector<ReplayCommand> script =
      ParseReplayScript("button 6\nkey Tab\nkey space\nclickc 200 200\nstate -\nclick 60 45\n", "run");
  std::size_t next = 0;
  backend.SetIdleHandler([&] {
    if (next == script.size()) return false;
    InjectReplayInput(app, backend, script[next++]);
    return true;
  });
  EXPECT_EQ(app.Run(backend), 0);
  EXPECT_THAT(log, ElementsAre("Main: control 6", "Main: control 5", "Main: down 200,200", "Main: control 5",
                               "Main: destroy"));
  EXPECT_EQ(next, script.size());
  EXPECT_FALSE(app.Running());
  EXPECT_GT(backend.PresentCount(), 0);
}

TEST(ReplayRunTest, ARunWithoutMainWindowFails) {
  TApplication app("empty");
  HeadlessBackend backend;
  EXPECT_EQ(app.Run(backend), 1);
}

}  // namespace
