#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/headless/headless_backend.h"
#include "platform/win/application.h"
#include "platform/win/button.h"

namespace {

// A main window that fills its picture area, as an analysis window's paint does.
class FilledWindow : public TWindow {
 public:
  using TWindow::TWindow;
  void Paint(DeviceContext& dc, const Rect&) override { dc.FillRect({3, 3, 637, 394}, {255, 255, 0}); }
};

struct Setup {
  TApplication app{"bench"};
  HeadlessBackend backend;
  TWindow* main = nullptr;

  Setup() {
    auto w = std::make_unique<FilledWindow>(nullptr, "Bench");
    w->SetStyle(kStylePopup | kStyleVisible | kStyleCaption | kStyleSysMenu | kStyleMinimizeBox);
    w->SetMenu(Menu(std::vector<MenuPopup>{{"File", false, {{10, "Open", true, false, {}}}},
                                           {"Help", true, {{30, "About", true, false, {}}}}}));
    for (int i = 0; i < 11; ++i)
      w->AddButton(1000 + i, "Button", 10 + 20 * (i % 5), 260 + 35 * (i % 5), 229, 35);
    main = w.get();
    app.SetMainWindow(std::move(w));
    app.Start(backend);
  }
};

// A selection change: the picture area invalidated, painted, the screen
// composed and presented.
void BM_InvalidatePictureAndPump(benchmark::State& state) {
  Setup s;
  for (auto _ : state) {
    s.main->InvalidateRect({3, 3, 637, 394});
    s.app.PumpPending();
  }
  benchmark::DoNotOptimize(s.backend.PresentCount());
}
BENCHMARK(BM_InvalidatePictureAndPump);

// A push button clicked by mouse: pressed look, click, raised look.
void BM_ButtonClick(benchmark::State& state) {
  Setup s;
  Rect r = s.main->FindButton(1000)->WindowRect();
  Point c{r.left + r.Width() / 2, r.top + r.Height() / 2};
  for (auto _ : state) {
    s.backend.Inject(InputEvent::Mouse(InputEvent::Type::MousePress, c));
    s.backend.Inject(InputEvent::Mouse(InputEvent::Type::MouseRelease, c));
    s.app.PumpPending();
  }
}
BENCHMARK(BM_ButtonClick);

// A menu opened by the keyboard and closed again.
void BM_MenuOpenClose(benchmark::State& state) {
  Setup s;
  for (auto _ : state) {
    s.backend.Inject(InputEvent::KeyPress(Key::F10));
    s.app.PumpPending();
    s.backend.Inject(InputEvent::KeyPress(Key::Escape));
    s.app.PumpPending();
  }
}
BENCHMARK(BM_MenuOpenClose);

}  // namespace
