#include <benchmark/benchmark.h>

#include "canvas/canvas.h"
#include "canvas/palette.h"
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

// The snapshot of an analysis window's client area (638 by 440, a dozen
// colours), its rows handed over one at a time as the client snapshot does.
void BM_EncodePngClientArea(benchmark::State& state) {
  Bitmap client(638, 440, Colour::kLightGrey);
  DeviceContext dc(client, {0, 0, 638, 440}, Font::System());
  DrawAnalysisSizedPicture(dc);
  const std::span<const Rgb> pixels(client.Pixels());
  for (auto _ : state) {
    std::vector<std::uint8_t> png = EncodePng(
        638, 440, [pixels](int y) { return pixels.subspan(static_cast<std::size_t>(y) * 638, 638); });
    benchmark::DoNotOptimize(png.data());
  }
}
BENCHMARK(BM_EncodePngClientArea)->Unit(benchmark::kMicrosecond);

// A picture of more than 256 colours, which stays truecolour.
void BM_EncodePngManyColours(benchmark::State& state) {
  Bitmap picture(638, 440);
  for (int y = 0; y < 440; ++y)
    for (int x = 0; x < 638; ++x)
      picture.SetPixel(x, y, {static_cast<std::uint8_t>(x / 8), static_cast<std::uint8_t>(y / 8), 128});
  for (auto _ : state) {
    std::vector<std::uint8_t> png = EncodePng(picture);
    benchmark::DoNotOptimize(png.data());
  }
}
BENCHMARK(BM_EncodePngManyColours)->Unit(benchmark::kMicrosecond);

}  // namespace
