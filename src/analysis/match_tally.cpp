#include "analysis/match_tally.h"

#include <cmath>
#include <limits>

#include "analysis/match_odds.h"

namespace {
constexpr double kNormal975 = 1.959963984540054;
}

std::int32_t MatchTally::Played() const {
  std::int32_t played = 0;
  for (std::int32_t d : draws) played += d;
  return played;
}

double MatchTally::FairExpected(int k) const {
  return Played() * FairMatchProbability(k);
}

double MatchTally::Mean() const {
  const std::int32_t played = Played();
  if (played == 0) return std::numeric_limits<double>::quiet_NaN();
  double sum = 0.0;
  for (int k = 0; k <= 5; ++k) sum += static_cast<double>(k) * draws[static_cast<std::size_t>(k)];
  return sum / played;
}

double MatchTally::HalfWidth() const {
  const std::int32_t played = Played();
  if (played < 2) return 0.0;
  const double mean = Mean();
  double squares = 0.0;
  for (int k = 0; k <= 5; ++k) squares += (k - mean) * (k - mean) * draws[static_cast<std::size_t>(k)];
  const double variance = squares / (played - 1);
  return kNormal975 * std::sqrt(variance / played);
}

double MatchTally::Low() const {
  return Mean() - HalfWidth();
}

double MatchTally::High() const {
  return Mean() + HalfWidth();
}
