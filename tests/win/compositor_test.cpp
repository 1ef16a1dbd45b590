#include "platform/win/compositor.h"

#include <functional>
#include <utility>

#include "win/win_fixture.h"

namespace {

using CompositorTest = WinTest;

// Each change a window makes outside a paint reaches the screen with one present.
TEST_F(CompositorTest, ChangesOutsideAPaintArePresentedOnce) {
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"drawing in place",
       [this] {
         ClientDC dc = mainWindow->GetClientDC();
         dc->FillRect({0, 0, 10, 10}, {255, 0, 0});
       }},
      {"new caption", [this] { mainWindow->SetCaption("Renamed"); }},
      {"disabled", [this] { mainWindow->EnableWindow(false); }},
      {"enabled", [this] { mainWindow->EnableWindow(true); }},
  };
  for (const auto& [name, change] : changes) {
    int presents = backend.PresentCount();
    change();
    app.PumpPending();
    EXPECT_EQ(backend.PresentCount(), presents + 1) << name;
    app.PumpPending();
    EXPECT_EQ(backend.PresentCount(), presents + 1) << name << ", nothing more";
  }
}

}  // namespace
