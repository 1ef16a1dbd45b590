#include "pictures/overdue_chart_picture.h"

#include "analysis/overdue_chart.h"
#include "pictures/column_label_picture.h"

namespace {

constexpr int kRatingStep = 33;

void DrawBar(Canvas& canvas, const OverdueChart& chart, int n) {
  const int x = 16 * n + 49;
  int top = 355 - chart.barHeight[n];
  if (top == 355) top = 356;
  canvas.Line(x, 355, x, top, PenStyle::Solid, 3, Colour::kDarkRed);
  if (top < 355) canvas.Line(45, top - 1, x, top - 1, PenStyle::Dotted, 1, Colour::kMagenta);
}

}  // namespace

void PaintOverdueChart(Canvas& canvas, const RecentDrawTable& recent) {
  canvas.Box(1, 1, 637, 439, 3, Colour::kRed);
  canvas.Line(38, 357, 630, 357, PenStyle::Solid, 3, Colour::kDarkGreen);
  canvas.TextColor(Colour::kYellow);
  for (int n = 1; n <= 35; ++n) DrawColumnLabel(canvas, n);
  canvas.Line(40, 5, 40, 356, PenStyle::Solid, 3, Colour::kDarkGreen);

  const OverdueChart chart = ComputeOverdueChart(recent);
  canvas.TextColor(Colour::kDarkBlue);
  for (int r = 0; r <= 10; ++r) {
    const int y = kRatingStep * r;
    if (r >= 1) canvas.Line(36, 355 - y, 39, 355 - y, PenStyle::Solid, 1, Colour::kBlue);
    canvas.Text(18, 347 - y, NumberField(r, 2));
  }
  for (int n = 35; n >= 1; --n) DrawBar(canvas, chart, n);
}
