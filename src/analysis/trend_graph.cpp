#include "analysis/trend_graph.h"

#include <algorithm>

#include "data/draw_calendar.h"

namespace {
constexpr std::int16_t kStepDown = 1;
constexpr std::int16_t kStepUp = 6;
constexpr std::int16_t kFirstX = 7;
}  // namespace

TrendGraph ComputeTrendGraph(std::span<const DrawNumbers> history, std::int16_t start,
                             std::int16_t cursorLimit, std::int16_t tested) {
  TrendGraph graph;
  graph.span = static_cast<std::int16_t>(cursorLimit - start);
  graph.lastIndex =
      static_cast<std::int16_t>(graph.span > kTrendMaxDraws ? start + kTrendMaxDraws - 1 : cursorLimit - 1);
  graph.points.reserve(kTrendMaxDraws + 1);
  std::int16_t x = kFirstX;
  std::int16_t y = kTrendBaseY;
  graph.points.push_back({x, y});
  const int end =
      std::min({start + kTrendMaxDraws, static_cast<int>(cursorLimit), static_cast<int>(history.size())});
  for (int i = std::max<int>(start, 0); i < end; ++i) {
    const DrawNumbers& draw = history[static_cast<std::size_t>(i)];
    const bool hit = tested != 0 && std::find(draw.begin(), draw.end(), tested) != draw.end();
    ++x;
    y = static_cast<std::int16_t>(hit ? y - kStepUp : y + kStepDown);
    graph.points.push_back({x, y});
  }
  return graph;
}

std::string TrendSpanText(std::int16_t span) {
  if (span == 1) return "1 Draw";
  return std::to_string(std::min(span, kTrendMaxDraws)) + "  Draws";
}

std::string TrendToDateText(const TrendGraph& graph) {
  return DrawDateText(graph.lastIndex, 2);
}
