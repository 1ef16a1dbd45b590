#include "analysis/frequency_fairness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/chi_square.h"
#include "fair_history_fixture.h"

namespace {

TEST(FrequencyFairness, ScaledStatisticOfASmallHistoryByHand) {
  // Seven draws of 1..5 and one each of 1-5, 6-10, .., 31-35: 14 draws, 2
  // expected per number; 1..5 drawn 8 times, 6..35 once. X2 = 5 * 36/2 + 30
  // * 1/2 = 105, scaled by 34/30: 119. A missing draw is left out.
  std::vector<DrawNumbers> history(7, DrawNumbers{1, 2, 3, 4, 5});
  for (std::uint8_t k = 0; k < 7; ++k) {
    history.push_back({static_cast<std::uint8_t>(5 * k + 1), static_cast<std::uint8_t>(5 * k + 2),
                       static_cast<std::uint8_t>(5 * k + 3), static_cast<std::uint8_t>(5 * k + 4),
                       static_cast<std::uint8_t>(5 * k + 5)});
  }
  history.push_back(kMissingDraw);
  const FrequencyFairness test = TestFrequencyFairness(history);
  EXPECT_EQ(test.draws, 14);
  EXPECT_EQ(test.count[1], 8);
  EXPECT_EQ(test.count[35], 1);
  EXPECT_DOUBLE_EQ(test.expected, 2.0);
  EXPECT_DOUBLE_EQ(test.chiSquare, 105.0);
  EXPECT_DOUBLE_EQ(test.scaled, 119.0);
  EXPECT_EQ(test.degreesOfFreedom, 34);
  EXPECT_DOUBLE_EQ(test.p, ChiSquareUpperTail(119.0, 34));
  EXPECT_LT(test.p, 1e-10);
}

TEST(FrequencyFairness, EvenCountsAndNoDraws) {
  // 1-5, 6-10, .., 31-35 twice: every count is the expectation.
  std::vector<DrawNumbers> history;
  for (int round = 0; round < 2; ++round) {
    for (std::uint8_t k = 0; k < 7; ++k)
      history.push_back({static_cast<std::uint8_t>(5 * k + 1), static_cast<std::uint8_t>(5 * k + 2),
                         static_cast<std::uint8_t>(5 * k + 3), static_cast<std::uint8_t>(5 * k + 4),
                         static_cast<std::uint8_t>(5 * k + 5)});
  }
  const FrequencyFairness even = TestFrequencyFairness(history);
  EXPECT_EQ(even.chiSquare, 0.0);
  EXPECT_EQ(even.p, 1.0);
  const std::vector<DrawNumbers> missing(3, kMissingDraw);
  const FrequencyFairness none = TestFrequencyFairness(missing);
  EXPECT_EQ(none.draws, 0);
  EXPECT_EQ(none.p, 1.0);
}

TEST(FrequencyFairness, PValuesOfFairHistoriesAreUniform) {
  std::vector<double> p;
  for (std::uint64_t seed = 1; seed <= 600; ++seed)
    p.push_back(TestFrequencyFairness(FairHistory(312, seed)).p);
  EXPECT_LT(UniformDistance(p), UniformDistanceLimit(p.size()));
  // Without the 34/30 scaling the p-values would lean to 1: the raw statistic
  // has the mean 30, not 34.
  std::vector<double> unscaled;
  for (std::uint64_t seed = 1; seed <= 600; ++seed)
    unscaled.push_back(ChiSquareUpperTail(TestFrequencyFairness(FairHistory(312, seed)).chiSquare, 34));
  EXPECT_GT(UniformDistance(unscaled), UniformDistanceLimit(unscaled.size()));
}

TEST(FrequencyFairness, FlagsAHistoryRiggedTowardsOneNumber) {
  // Number 7 put into one draw in ten that lacks it.
  const FrequencyFairness test = TestFrequencyFairness(RiggedHistory(1593, 7, 7, 10));
  EXPECT_LT(test.p, 0.05);
  EXPECT_GT(test.count[7], test.expected * 1.3);
}

}  // namespace
