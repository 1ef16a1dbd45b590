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

// The headless backend keeps the screen it was handed, not a copy: what it
// shows is the screen composed when it is looked at.
TEST_F(CompositorTest, TheHeadlessBackendShowsTheScreenAsItIsNow) {
  EXPECT_EQ(backend.Screen(), app.Screen());
  const Point inside = mainWindow->ClientToScreen({5, 5});
  const auto fill = [this](Rgb color) { mainWindow->GetClientDC()->FillRect({0, 0, 10, 10}, color); };
  fill({255, 0, 0});
  app.PumpPending();
  EXPECT_EQ(backend.Screen().Pixel(inside.x, inside.y), (Rgb{255, 0, 0}));
  fill({0, 0, 255});
  EXPECT_EQ(backend.Screen().Pixel(inside.x, inside.y), (Rgb{0, 0, 255})) << "before the next present";
  EXPECT_EQ(backend.Screen(), app.Screen());
}

}  // namespace
