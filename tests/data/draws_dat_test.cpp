// The committed built-in draw data against every rule of its layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "data/draw_numbers.h"

std::span<const std::uint8_t> BuiltInDrawData(std::string_view name);

namespace {

std::vector<std::uint8_t> CommittedFile() {
  std::ifstream in(std::string(CASH5_SOURCE_DIR) + "/resources/draws.dat", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

DrawNumbers Record(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return {bytes[offset], bytes[offset + 1], bytes[offset + 2], bytes[offset + 3], bytes[offset + 4]};
}

class DrawsDat : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(bytes.size(), 9530u); }

  DrawNumbers Slot(int k) const { return Record(bytes, 5u * static_cast<std::size_t>(k)); }
  DrawNumbers Draw(int i) const { return Record(bytes, 5u * 313 + 5u * static_cast<std::size_t>(i)); }

  std::vector<std::uint8_t> bytes = CommittedFile();
};

TEST_F(DrawsDat, BuiltIntoTheProgramUnchanged) {
  const std::span<const std::uint8_t> embedded = BuiltInDrawData("draws.dat");
  EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), bytes.begin(), bytes.end()));
}

TEST_F(DrawsDat, HeaderMatchesTheCount) {
  EXPECT_EQ(Slot(0), (DrawNumbers{33, 5, 0, 20, 132}));
  EXPECT_EQ(bytes[1] * 312 + bytes[0], 1593);
}

TEST_F(DrawsDat, RingHoldsTheLatest312Draws) {
  for (int i = 1593 - 312; i < 1593; ++i) ASSERT_EQ(Slot(i % 312 + 1), Draw(i)) << i;
  EXPECT_EQ(Slot(33), Draw(1592));
}

TEST_F(DrawsDat, TellingRows) {
  EXPECT_EQ(Draw(0), (DrawNumbers{1, 13, 24, 31, 34}));
  EXPECT_EQ(Draw(1592), (DrawNumbers{2, 3, 5, 9, 28}));
}

TEST_F(DrawsDat, EveryDrawIsMissingUnorderedOrAscending) {
  const std::set<int> missing{501, 1082, 1090, 1119, 1120};
  const std::set<int> unordered{285, 416, 483};
  for (int i = 0; i < 1593; ++i) {
    const DrawNumbers d = Draw(i);
    if (missing.contains(i)) {
      EXPECT_EQ(d, kMissingDraw) << i;
      continue;
    }
    ASSERT_GE(*std::min_element(d.begin(), d.end()), 1) << i;
    ASSERT_LE(*std::max_element(d.begin(), d.end()), 35) << i;
    ASSERT_EQ(std::set<std::uint8_t>(d.begin(), d.end()).size(), 5u) << i;
    ASSERT_EQ(std::is_sorted(d.begin(), d.end()), !unordered.contains(i)) << i;
  }
}

TEST_F(DrawsDat, NumbersLookUniform) {
  // 1585 random draws give 7925 numbers, about 226 each; a generator that
  // favours some numbers or repeats a short cycle falls far outside this band.
  std::vector<int> counts(36);
  std::set<std::vector<std::uint8_t>> distinct;
  for (int i = 1; i < 1592; ++i) {
    const DrawNumbers d = Draw(i);
    for (std::uint8_t n : d) ++counts[n];
    distinct.insert(std::vector<std::uint8_t>(d.begin(), d.end()));
  }
  for (int n = 1; n <= 35; ++n) {
    EXPECT_GT(counts[n], 170) << n;
    EXPECT_LT(counts[n], 285) << n;
  }
  EXPECT_GT(distinct.size(), 1500u);
}

}  // namespace
