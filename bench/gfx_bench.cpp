#include <benchmark/benchmark.h>

#include "canvas/canvas.h"
#include "platform/gfx/font.h"
#include "platform/gfx/png.h"

namespace {

// A picture of the size the analyses draw: border box, two axes, 35 wide bars
// with dotted guide lines, about 100 short texts.
void DrawAnalysisSizedPicture(DeviceContext& dc) {
  Canvas canvas(dc, CanvasKind::Paint, "Benchmark");
  canvas.Box(1, 1, 637, 439, 3, Colour::kRed);
  canvas.Line(38, 357, 630, 357, PenStyle::Solid, 3, Colour::kDarkGreen);
  canvas.TextColor(Colour::kYellow);
  for (int n = 1; n <= 35; ++n) {
    std::string label = NumberField(n, 2);
    canvas.Text(16 * n + 45, 363, label, 1);
    canvas.Text(16 * n + 45, 376, label.substr(1), 1);
  }
  canvas.Line(40, 5, 40, 356, PenStyle::Solid, 3, Colour::kDarkGreen);
  canvas.TextColor(Colour::kDarkRed);
  canvas.Text(450, 5, "Past Year - 312 Draws");
  canvas.TextColor(Colour::kDarkBlue);
  for (int k = 1; k * 11 < 335; ++k) {
    if (k % 2 == 0) {
      canvas.Text(8, 347 - 11 * k, NumberField(30 + k, 3), 3);
      canvas.Line(35, 355 - 11 * k, 39, 355 - 11 * k, PenStyle::Solid, 1, Colour::kPurple);
    } else {
      canvas.Line(37, 355 - 11 * k, 39, 355 - 11 * k, PenStyle::Solid, 1, Colour::kPurple);
    }
  }
  canvas.Text(8, 350, NumberField(30, 3), 3);
  for (int n = 35; n >= 1; --n) {
    int top = 355 - ((n * 97) % 30) * 11;
    canvas.Line(16 * n + 49, 355, 16 * n + 49, top == 355 ? 356 : top, PenStyle::Solid, 3, Colour::kPurple);
    if (top != 355) canvas.Line(41, top, 16 * n + 49, top, PenStyle::Dotted, 1, Colour::kMagenta);
  }
  for (int i = 0; i < 12; ++i) canvas.Text(470, 100 + 16 * i, "Freq= 14.29%", 12);
}

void BM_AnalysisSizedPicture(benchmark::State& state) {
  Bitmap screen(640, 480);
  DeviceContext dc(screen, {1, 39, 639, 479}, Font::System());
  for (auto _ : state) {
    DrawAnalysisSizedPicture(dc);
    benchmark::DoNotOptimize(screen.Pixels().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AnalysisSizedPicture)->Unit(benchmark::kMillisecond);

void BM_EncodePng640x480(benchmark::State& state) {
  Bitmap screen(640, 480);
  DeviceContext dc(screen, {1, 39, 639, 479}, Font::System());
  DrawAnalysisSizedPicture(dc);
  for (auto _ : state) {
    std::vector<std::uint8_t> png = EncodePng(screen);
    benchmark::DoNotOptimize(png.data());
  }
}
BENCHMARK(BM_EncodePng640x480)->Unit(benchmark::kMillisecond);

}  // namespace
