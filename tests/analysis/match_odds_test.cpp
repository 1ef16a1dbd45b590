#include "analysis/match_odds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/match_tally.h"
#include "analysis/ticket_check.h"

namespace {

TEST(FairMatchProbability, IsTheHypergeometricLawOfFiveFromThirtyFive) {
  // C(35,5) = 324632 tickets; C(5,k) C(30,5-k) of them match k numbers.
  const double counts[6] = {142506, 137025, 40600, 4350, 150, 1};
  double total = 0.0;
  double mean = 0.0;
  for (int k = 0; k <= 5; ++k) {
    EXPECT_DOUBLE_EQ(FairMatchProbability(k), counts[k] / 324632.0) << k;
    total += FairMatchProbability(k);
    mean += k * FairMatchProbability(k);
  }
  EXPECT_DOUBLE_EQ(total, 1.0);
  EXPECT_DOUBLE_EQ(mean, kFairMeanMatches);
  EXPECT_EQ(FairMatchProbability(-1), 0.0);
  EXPECT_EQ(FairMatchProbability(6), 0.0);
}

TEST(CountMatches, CountsEachTicketNumberTheDrawHoldsOnce) {
  const DrawNumbers ticket{3, 9, 14, 22, 31};
  EXPECT_EQ(CountMatches(ticket, {1, 2, 4, 5, 6}), 0);
  EXPECT_EQ(CountMatches(ticket, {31, 22, 14, 9, 3}), 5);
  EXPECT_EQ(CountMatches(ticket, {3, 10, 14, 23, 30}), 2);
  EXPECT_EQ(CountMatches(ticket, kMissingDraw), 0);
  // A damaged draw that repeats a number does not match it twice.
  EXPECT_EQ(CountMatches(ticket, {9, 9, 9, 1, 2}), 1);
  EXPECT_EQ(CountMatches({0, 1, 2, 3, 4}, kMissingDraw), 0);
}

TEST(MatchTally, MeanAndIntervalOfTheMatchesPerDraw) {
  MatchTally tally;
  EXPECT_TRUE(std::isnan(tally.Mean()));
  tally.Add(2);
  EXPECT_EQ(tally.Low(), 2.0);
  EXPECT_EQ(tally.High(), 2.0);
  // Matches 0, 1, 1, 2: mean 1, sample variance 2/3, standard error sqrt(2/3 / 4).
  tally.Add(0);
  tally.Add(1);
  tally.Add(1);
  EXPECT_EQ(tally.Played(), 4);
  EXPECT_DOUBLE_EQ(tally.Mean(), 1.0);
  const double half = 1.959963984540054 * std::sqrt(2.0 / 3.0 / 4.0);
  EXPECT_NEAR(tally.Low(), 1.0 - half, 1e-12);
  EXPECT_NEAR(tally.High(), 1.0 + half, 1e-12);
  EXPECT_DOUBLE_EQ(tally.FairExpected(1), 4 * FairMatchProbability(1));
}

TEST(CheckTicket, CountsTheRangeLeavesOutMissingDrawsAndListsBigWins) {
  const std::vector<DrawNumbers> history = {
      {1, 2, 3, 4, 5},       // 0: outside the range
      {1, 2, 3, 4, 6},       // 1: 4 matches
      kMissingDraw,          // 2
      {10, 11, 12, 13, 14},  // 3: 0
      {5, 4, 3, 2, 1},       // 4: 5, in any order
      {1, 20, 21, 22, 23},   // 5: 1
      {1, 2, 3, 4, 5},       // 6: outside the range
  };
  const TicketCheck check = CheckTicket(history, {5, 4, 3, 2, 1}, 1, 5);
  EXPECT_EQ(check.tally.draws, (std::array<std::int32_t, 6>{1, 1, 0, 0, 1, 1}));
  EXPECT_EQ(check.missing, 1);
  EXPECT_EQ(check.bigWins, (std::vector<std::int16_t>{1, 4}));
}

}  // namespace
