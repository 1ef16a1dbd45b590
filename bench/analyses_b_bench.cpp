// Frequency chart, Patterns, Skipping habit table and Trend graph: the
// computations on a history of the calendar's full length, and the pictures
// on a 638 by 440 client area.
#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/frequency_chart.h"
#include "analysis/skipping_habit.h"
#include "analysis/trend_graph.h"
#include "bench_fixture.h"
#include "canvas/canvas.h"
#include "data/draw_calendar.h"
#include "data/draw_store.h"
#include "pictures/frequency_chart_picture.h"
#include "pictures/patterns_picture.h"
#include "pictures/skipping_habit_picture.h"
#include "pictures/trend_graph_picture.h"

namespace {

void BM_CountSkips(benchmark::State& state) {
  const auto period = static_cast<std::int16_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(CountSkips(LongHistory(), 17, period));
}
BENCHMARK(BM_CountSkips)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

void BM_ComputeFrequencyToDate(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ComputeFrequencyToDate(LongHistory(), kDraws - 1));
}
BENCHMARK(BM_ComputeFrequencyToDate)->Unit(benchmark::kMicrosecond);

void BM_ComputeTrendGraph(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ComputeTrendGraph(LongHistory(), 0, kDraws, 17));
}
BENCHMARK(BM_ComputeTrendGraph)->Unit(benchmark::kMicrosecond);

void BM_PatternRedraw(benchmark::State& state) {
  const DrawStore store = DrawStore::FromHistory(LongHistory());
  Surface surface;
  std::int16_t number = 17;
  for (auto _ : state) {
    std::int16_t pending = 133;
    DeviceContext dc = surface.NewContext();
    Canvas canvas(dc, CanvasKind::Redraw, kPatternsCaption);
    RedrawPattern(canvas, store.RecentDraws(), number, pending);
  }
}
BENCHMARK(BM_PatternRedraw)->Unit(benchmark::kMicrosecond);

void BM_SkipTableRedraw(benchmark::State& state) {
  const auto period = static_cast<std::int16_t>(state.range(0));
  Surface surface;
  for (auto _ : state) {
    DeviceContext dc = surface.NewContext();
    Canvas canvas(dc, CanvasKind::Redraw, kSkippingHabitCaption);
    RedrawSkipTable(canvas, LongHistory(), 17, period);
  }
}
BENCHMARK(BM_SkipTableRedraw)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);

void BM_FrequencyChartPaint(benchmark::State& state) {
  Surface surface;
  const std::string caption = DrawDateCaption(kDraws - 1);
  for (auto _ : state) {
    DeviceContext dc = surface.NewContext();
    Canvas canvas(dc, CanvasKind::Paint, kFrequencyChartCaption);
    PaintFrequencyChart(canvas, LongHistory(), kDraws - 1, caption);
  }
}
BENCHMARK(BM_FrequencyChartPaint)->Unit(benchmark::kMicrosecond);

void BM_TrendGraphPaint(benchmark::State& state) {
  Surface surface;
  const std::string from = DrawDateText(0, 1);
  for (auto _ : state) {
    DeviceContext dc = surface.NewContext();
    Canvas canvas(dc, CanvasKind::Paint, kTrendGraphCaption);
    PaintTrendGraph(canvas, LongHistory(), 0, kDraws, 17, from);
  }
}
BENCHMARK(BM_TrendGraphPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
