#include "platform/win/compositor.h"

#include <functional>
#include <span>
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

// Buttons overlapping one another, one hanging over the client area's right
// edge and one hidden: the client area read row by row is what the screen shows
// there (the screen is composed by copying whole bitmaps, so it is the check).
class ClientRowsTest : public WinTest {
 protected:
  void PrepareMain(OuterWindow& main) override {
    main.AddButton(5, "Five", 10, 10, 100, 30);
    main.AddButton(6, "Six", 60, 20, 100, 30);
    main.AddButton(7, "Edge", 600, 200, 100, 30);
    main.AddButton(8, "Hidden", 10, 300, 100, 30).SetStyle(kStyleChild);
  }
};

TEST_F(ClientRowsTest, RowsAreTheClientAreaAsShown) {
  mainWindow->paintColor = Rgb{0, 0, 255};
  mainWindow->Invalidate();
  app.PumpPending();
  const Rect c = mainWindow->ClientScreenRect();
  Compositor::ClientRows rows = app.ClientRows(*mainWindow);
  ASSERT_EQ(rows.Width(), c.Width());
  ASSERT_EQ(rows.Height(), c.Height());
  const Bitmap& screen = app.Screen();
  int mismatches = 0;
  for (int y = 0; y < rows.Height(); ++y) {
    std::span<const Rgb> row = rows.Row(y);
    ASSERT_EQ(row.size(), static_cast<std::size_t>(c.Width()));
    for (int x = 0; x < rows.Width(); ++x) mismatches += row[x] != screen.Pixel(c.left + x, c.top + y);
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(rows.Row(310)[50], (Rgb{0, 0, 255})) << "the hidden button is not shown";
  EXPECT_NE(rows.Row(25)[130], (Rgb{0, 0, 255})) << "the second button is drawn over the first";
  EXPECT_EQ(app.ClientPixels(*mainWindow).Pixel(630, 210), rows.Row(210)[630]);
}

}  // namespace
