#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <vector>

#include "analysis/combinations.h"
#include "analysis/known_wheels.h"
#include "analysis/wheel_collapse.h"
#include "analysis/wheel_history.h"
#include "analysis/wheel_proof.h"
#include "analysis/wheel_search.h"

namespace {

PositionSet Positions(std::initializer_list<int> positions) {
  PositionSet set = 0;
  for (int p : positions) set |= PositionSet{1} << p;
  return set;
}

TEST(Combinations, RanksEveryTSetInColexOrder) {
  EXPECT_EQ(Binomial(35, 5), 324632U);
  EXPECT_EQ(Binomial(90, 7), 7471375560U);
  EXPECT_EQ(Binomial(90, 85), Binomial(90, 5));
  EXPECT_EQ(Binomial(5, 6), 0U);
  for (int t : {1, 3, 5}) {
    std::uint64_t next = 0;
    ForEachSubset((PositionSet{1} << 11) - 1, t, [&](PositionSet set) {
      EXPECT_EQ(std::popcount(set), t);
      EXPECT_EQ(ColexRank(set), next);
      EXPECT_EQ(ColexUnrank(next, t), set);
      ++next;
    });
    EXPECT_EQ(next, Binomial(11, t));
  }
  // Subsets of scattered positions.
  int count = 0;
  ForEachSubset(Positions({2, 40, 63}), 2, [&](PositionSet set) {
    EXPECT_EQ(set & ~Positions({2, 40, 63}), 0U);
    ++count;
  });
  EXPECT_EQ(count, 3);
}

// The Fano plane: seven lines of three points, every pair on exactly one.
const std::vector<PositionSet> kFano = {Positions({0, 1, 2}), Positions({0, 3, 4}), Positions({0, 5, 6}),
                                        Positions({1, 3, 5}), Positions({1, 4, 6}), Positions({2, 3, 6}),
                                        Positions({2, 4, 5})};
// Ten numbers in two halves of five.
const std::vector<PositionSet> kHalves = {Positions({0, 1, 2, 3, 4}), Positions({5, 6, 7, 8, 9})};

TEST(ProveWheel, TellsAWheelThatKeepsItsGuaranteeFromOneThatDoesNot) {
  struct Case {
    const char* name;
    std::vector<PositionSet> tickets;
    int v;
    WheelGuarantee guarantee;
    std::uint64_t checked;
    std::uint64_t missed;
  };
  std::vector<PositionSet> fanoLessOne(kFano.begin(), kFano.end() - 1);
  for (const Case& c : {
           Case{"Fano plane, 2-if-2", kFano, 7, {2, 2}, 21, 0},
           Case{"Fano plane less a line", fanoLessOne, 7, {2, 2}, 21, 3},
           Case{"Fano plane, 1-if-1", kFano, 7, {1, 1}, 7, 0},
           Case{"Fano plane, 2-if-3: some three points hold no pair of a line", kFano, 7, {2, 3}, 35, 0},
           Case{"halves, 3-if-5", kHalves, 10, {3, 5}, 252, 0},
           Case{"halves, 2-if-3", kHalves, 10, {2, 3}, 120, 0},
           Case{"halves, 3-if-4: two and two", kHalves, 10, {3, 4}, 210, 100},
           Case{"no ticket", {}, 6, {1, 1}, 6, 6},
       }) {
    const WheelProof proof = ProveWheel(c.tickets, c.v, c.guarantee);
    EXPECT_EQ(proof.checked, c.checked) << c.name;
    EXPECT_EQ(proof.missed, c.missed) << c.name;
    EXPECT_EQ(proof.Holds(), c.missed == 0) << c.name;
    EXPECT_EQ(proof.firstMissed.size(), std::min<std::uint64_t>(c.missed, 5)) << c.name;
    for (PositionSet missed : proof.firstMissed) {
      for (PositionSet t : c.tickets) EXPECT_LT(std::popcount(t & missed), c.guarantee.match) << c.name;
    }
  }
}

TEST(SchoenheimBound, MatchesTheKnownBounds) {
  struct Case {
    int v, k, t;
    std::uint64_t bound;
  };
  for (const Case& c :
       {Case{7, 3, 2, 7}, Case{9, 3, 2, 12}, Case{10, 5, 2, 6}, Case{15, 5, 2, 12}, Case{21, 5, 2, 21},
        Case{11, 5, 3, 18}, Case{17, 5, 3, 68}, Case{11, 5, 4, 66}, Case{5, 5, 3, 1}, Case{12, 6, 1, 2}}) {
    EXPECT_EQ(SchoenheimBound(c.v, c.k, c.t), c.bound) << c.v << "," << c.k << "," << c.t;
  }
}

// Small searches on two threads: each wheel keeps its guarantee and is as
// small as the best known (for these, the Schönheim bound, where the search
// stops at once, or a split that is plainly least, found in a short budget).
TEST(SearchWheel, FindsProvenWheelsOfTheLeastSizeOnSmallCases) {
  struct Case {
    int v, k;
    WheelGuarantee g;
    std::size_t size;
    double seconds;
  };
  for (const Case& c :
       {Case{7, 3, {2, 2}, 7, 5.0}, Case{9, 3, {2, 2}, 12, 5.0}, Case{10, 5, {2, 2}, 6, 5.0},
        Case{11, 5, {4, 4}, 66, 5.0}, Case{8, 4, {3, 3}, 14, 5.0}, Case{10, 5, {3, 5}, 2, 0.3},
        Case{8, 7, {2, 2}, 3, 5.0}, Case{6, 6, {1, 6}, 1, 5.0}, Case{12, 6, {3, 6}, 2, 0.3},
        Case{9, 5, {3, 3}, 12, 1.0}, Case{10, 5, {3, 3}, 17, 1.0}}) {
    const WheelSearchResult result = SearchWheel({c.v, c.k, c.g, c.seconds, 2, 99});
    const WheelProof proof = ProveWheel(result.tickets, c.v, c.g);
    EXPECT_TRUE(proof.Holds()) << c.v << "," << c.k;
    EXPECT_LE(result.tickets.size(), c.size) << c.v << "," << c.k << " " << c.g.match << "-if-" << c.g.drawn;
    for (std::size_t i = 0; i < result.tickets.size(); ++i) {
      EXPECT_EQ(std::popcount(result.tickets[i]), c.k);
      EXPECT_EQ(result.tickets[i] >> c.v, 0U);
    }
  }
}

// Every kept wheel keeps its guarantee with the best known number of tickets,
// each of k numbers below v, no two alike; the search hands it out unsearched.
TEST(KnownWheel, KeepsItsGuaranteeAtTheBestKnownSize) {
  struct Case {
    int v, k;
    WheelGuarantee g;
    std::size_t size;
  };
  for (const Case& c : {Case{15, 5, {3, 3}, 55}, Case{15, 5, {4, 4}, 294}, Case{16, 5, {3, 3}, 65}}) {
    std::vector<PositionSet> kept = KnownWheel(c.v, c.k, c.g);
    ASSERT_EQ(kept.size(), c.size) << c.v;
    EXPECT_TRUE(ProveWheel(kept, c.v, c.g).Holds()) << c.v;
    for (PositionSet t : kept) {
      EXPECT_EQ(std::popcount(t), c.k) << c.v;
      EXPECT_EQ(t >> c.v, 0U) << c.v;
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(std::adjacent_find(kept.begin(), kept.end()), kept.end()) << c.v;

    const WheelSearchResult result = SearchWheel({c.v, c.k, c.g, 1.0, 2, 1});
    EXPECT_TRUE(result.known) << c.v;
    EXPECT_EQ(result.tickets.size(), c.size) << c.v;
  }
  // Nothing is kept for another guarantee or ticket size on the same numbers.
  EXPECT_TRUE(KnownWheel(16, 5, {2, 3}).empty());
  EXPECT_TRUE(KnownWheel(16, 6, {3, 3}).empty());
  EXPECT_TRUE(KnownWheel(15, 5, {2, 2}).empty());
}

// A wheel on v + 1 numbers collapsed to v keeps its guarantee, with no more
// tickets, each still of k numbers below v.
TEST(CollapseWheel, KeepsTheGuaranteeOnOneNumberLess) {
  struct Case {
    const char* name;
    std::vector<PositionSet> tickets;
    int v;  // after the collapse
    WheelGuarantee guarantee;
  };
  const std::vector<PositionSet> steiner = SearchWheel({11, 5, {4, 4}, 5.0, 2, 7}).tickets;
  ASSERT_EQ(steiner.size(), 66U);
  for (const Case& c : {
           Case{"Fano plane to 6 points, 2-if-2", kFano, 6, {2, 2}},
           Case{"Fano plane to 6 points, 2-if-3", kFano, 6, {2, 3}},
           Case{"halves to 9 numbers, 3-if-5", kHalves, 9, {3, 5}},
           Case{"S(4,5,11) to 10 numbers, 4-if-4", steiner, 10, {4, 4}},
           Case{"S(4,5,11) to 10 numbers, 3-if-3", steiner, 10, {3, 3}},
           // What a search on 14 numbers is seeded with.
           Case{"kept C(15,5,3) to 14 numbers", KnownWheel(15, 5, {3, 3}), 14, {3, 3}},
           Case{"kept C(15,5,4) to 14 numbers", KnownWheel(15, 5, {4, 4}), 14, {4, 4}},
       }) {
    ASSERT_TRUE(ProveWheel(c.tickets, c.v + 1, c.guarantee).Holds()) << c.name;
    const std::vector<PositionSet> collapsed = CollapseWheel(c.tickets, c.v);
    EXPECT_TRUE(ProveWheel(collapsed, c.v, c.guarantee).Holds()) << c.name;
    EXPECT_LE(collapsed.size(), c.tickets.size()) << c.name;
    const int k = std::popcount(c.tickets.front());
    for (PositionSet t : collapsed) {
      EXPECT_EQ(std::popcount(t), k) << c.name;
      EXPECT_EQ(t >> c.v, 0U) << c.name;
    }
  }
  // The three lines through the dropped point each take another point, and
  // none becomes a copy of another line.
  EXPECT_EQ(CollapseWheel(kFano, 6).size(), 7U);
}

TEST(ReplayWheel, CountsTheBestMatchOfEachDrawBesideAFairDraw) {
  // Tickets 1-5 and 6-10 of the wheel's numbers 1..10, on five draws.
  const std::vector<int> numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const std::vector<DrawNumbers> history = {{1, 2, 3, 4, 5}, {6, 7, 11, 12, 13},   {1, 6, 20, 21, 22},
                                            kMissingDraw,    {30, 31, 32, 33, 34}, {1, 2, 6, 7, 35}};
  const WheelHistory h = ReplayWheel(history, kHalves, numbers, kCash5Shape, {2, 3});
  EXPECT_EQ(h.draws, (std::vector<std::int32_t>{1, 1, 2, 0, 0, 1}));
  EXPECT_EQ(h.missing, 1);
  EXPECT_EQ(h.Played(), 5);
  // Three or more among the ten: the first and the last.
  EXPECT_EQ(h.reached, 2);
  EXPECT_EQ(h.paid, 2);
  EXPECT_DOUBLE_EQ(h.Mean(), (1 + 2 * 2 + 5) / 5.0);

  // The fair chances against every one of the C(35, 5) draws.
  std::vector<double> counts(6, 0.0);
  double reached = 0.0;
  for (int a = 1; a <= 35; ++a)
    for (int b = a + 1; b <= 35; ++b)
      for (int c = b + 1; c <= 35; ++c)
        for (int d = c + 1; d <= 35; ++d)
          for (int e = d + 1; e <= 35; ++e) {
            int low = 0, high = 0;
            for (int n : {a, b, c, d, e}) {
              low += n <= 5 ? 1 : 0;
              high += n >= 6 && n <= 10 ? 1 : 0;
            }
            counts[static_cast<std::size_t>(std::max(low, high))] += 1.0;
            reached += low + high >= 3 ? 1.0 : 0.0;
          }
  for (std::size_t m = 0; m < 6; ++m) EXPECT_NEAR(h.fairChance[m], counts[m] / 324632.0, 1e-12) << m;
  EXPECT_NEAR(h.fairReached, reached / 324632.0, 1e-12);
}

}  // namespace
