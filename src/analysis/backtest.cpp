#include "analysis/backtest.h"

#include <algorithm>
#include <array>

#include "analysis/fair_draw_source.h"
#include "analysis/match_odds.h"
#include "analysis/number_ranking.h"
#include "analysis/overdue_chart.h"
#include "data/draw_store.h"

namespace {

void AddDraw(std::array<double, 36>& count, const DrawNumbers& draw, double step) {
  for (std::uint8_t v : draw) {
    if (v >= 1 && v <= 35) count[v] += step;
  }
}

// The frequency counts of the `window` draws before the played one, kept up
// to date as the play moves on one draw at a time: the same counts as a
// recount of the window, without one.
class WindowCounts {
 public:
  WindowCounts(std::span<const DrawNumbers> history, int first, int window)
      : history_(history), window_(window), next_(first) {
    for (int i = first - window; i < first; ++i) AddDraw(count_, history_[static_cast<std::size_t>(i)], 1.0);
  }

  // Moves on to the played draw `played` (the next after the last one).
  void MoveTo(int played) {
    for (; next_ < played; ++next_) {
      AddDraw(count_, history_[static_cast<std::size_t>(next_)], 1.0);
      AddDraw(count_, history_[static_cast<std::size_t>(next_ - window_)], -1.0);
    }
  }

  const std::array<double, 36>& Count() const { return count_; }

 private:
  std::span<const DrawNumbers> history_;
  int window_;
  int next_;
  std::array<double, 36> count_{};
};

std::array<double, 36> Negated(std::array<double, 36> value) {
  for (double& v : value) v = -v;
  return value;
}

// Positions 1..312 of the recent-draws table as it stood before draw `played`.
void FillRecent(RecentDrawTable& recent, std::span<const DrawNumbers> history, int played) {
  const auto from = history.begin() + (played - kOverdueDraws);
  std::copy(from, from + kOverdueDraws, recent.begin() + 1);
}

}  // namespace

std::string_view StrategyName(BacktestStrategy strategy) {
  switch (strategy) {
    case BacktestStrategy::Hot:
      return "hot";
    case BacktestStrategy::Cold:
      return "cold";
    case BacktestStrategy::Overdue:
      return "overdue";
    case BacktestStrategy::Random:
      return "random";
  }
  return "";
}

BacktestResult RunBacktest(std::span<const DrawNumbers> history, BacktestStrategy strategy,
                           const BacktestSettings& settings) {
  BacktestResult result;
  const int count = static_cast<int>(history.size());
  const int first = settings.first;
  WindowCounts window(history, first, settings.window);
  FairDrawSource random(settings.seed);
  RecentDrawTable recent{};
  for (int i = first; i < count; ++i) {
    const DrawNumbers& draw = history[static_cast<std::size_t>(i)];
    if (draw == kMissingDraw) {
      ++result.missing;
      continue;
    }
    DrawNumbers picks{};
    switch (strategy) {
      case BacktestStrategy::Hot:
        window.MoveTo(i);
        picks = FiveHighest(window.Count());
        break;
      case BacktestStrategy::Cold:
        window.MoveTo(i);
        picks = FiveHighest(Negated(window.Count()));
        break;
      case BacktestStrategy::Overdue:
        FillRecent(recent, history, i);
        picks = FiveHighest(ComputeOverdueChart(recent).score);
        break;
      case BacktestStrategy::Random:
        picks = random.Next();
        break;
    }
    result.tally.Add(CountMatches(picks, draw));
  }
  return result;
}
