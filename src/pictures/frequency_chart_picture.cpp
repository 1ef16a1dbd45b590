#include "pictures/frequency_chart_picture.h"

#include "analysis/frequency_chart.h"
#include "canvas/palette.h"

namespace {

constexpr int kScaleFoot = 355;

int BarX(int n) {
  return 16 * n + 49;
}

void DrawScale(Canvas& canvas, const FrequencyToDateChart& chart) {
  canvas.TextColor(Colour::kPurple);
  for (const FrequencyScaleTick& tick : chart.ticks) {
    const int y = kScaleFoot - tick.offset;
    if (tick.labelled) {
      canvas.Text(3, 347 - tick.offset, NumberField(tick.value, 4));
      canvas.Line(35, y, 39, y, PenStyle::Solid, 1, Colour::kPurple);
    } else {
      canvas.Line(37, y, 39, y, PenStyle::Solid, 1, Colour::kPurple);
    }
  }
  canvas.Text(3, kScaleFoot, NumberField(chart.lowest, 4));
}

// A bar of height 0 is a stub from 355 to 356; its guide line, if the count
// is above the lowest, then lies on the axis at 356.
void DrawBar(Canvas& canvas, const FrequencyToDateChart& chart, int n) {
  int top = kScaleFoot - chart.barHeight[static_cast<std::size_t>(n)];
  if (top == kScaleFoot) top = kScaleFoot + 1;
  canvas.Line(BarX(n), kScaleFoot, BarX(n), top, PenStyle::Solid, 3, Colour::kPurple);
  if (chart.count[static_cast<std::size_t>(n)] != chart.lowest) {
    canvas.Line(41, top, BarX(n), top, PenStyle::Dotted, 1, Colour::kMagenta);
  }
}

}  // namespace

void PaintFrequencyChart(Canvas& canvas, std::span<const DrawNumbers> history, std::int16_t drawCursor,
                         const std::string& selectedDateCaption) {
  canvas.Box(1, 1, 637, 439, 3, Colour::kRed);
  canvas.Line(38, 357, 630, 357, PenStyle::Solid, 3, Colour::kDarkGreen);
  canvas.TextColor(Colour::kYellow);
  for (int n = 1; n <= 35; ++n) {
    const std::string label = NumberField(n, 2);
    canvas.Text(16 * n + 45, 363, label, 1);
    canvas.Text(16 * n + 45, 376, label.substr(1), 1);
  }
  canvas.TextColor(Colour::kDarkBlue);
  canvas.Text(50, 5, "Number of Times Numbers Drawn");
  canvas.Text(5, 395, "From:");
  canvas.Text(22, 415, "To:");
  canvas.TextColor(Colour::kBlue);
  canvas.Text(51, 395, "Monday January 27, 1992");
  canvas.Text(51, 415, selectedDateCaption);
  canvas.Line(40, 5, 40, 356, PenStyle::Solid, 3, Colour::kDarkGreen);

  const FrequencyToDateChart chart = ComputeFrequencyToDate(history, drawCursor);
  DrawScale(canvas, chart);
  for (int n = 35; n >= 1; --n) DrawBar(canvas, chart, n);
}
