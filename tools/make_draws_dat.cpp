// Writes the built-in draw data (resources/draws.dat): a 5-byte header, the
// 312-slot ring of the latest draws and the list of all 1593 draws, 5 bytes
// a draw. The historical numbers are not available, so the draws are a
// stand-in generated from a fixed seed with the original's shape: the same
// count, the same fixed first and latest draws, the same missing draws and
// the same unordered draws. The generator is the program's splitmix64, so
// every library and machine writes the same bytes.
//
// Usage: make-draws-dat <output file>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

#include "base/split_mix64.h"

namespace {

using Draw = std::array<std::uint8_t, 5>;

constexpr int kDrawCount = 1593;
constexpr int kRingSize = 312;
constexpr std::uint64_t kSeed = 0x7e5c'a5e5'1992'0127ULL;

constexpr Draw kFirstDraw{1, 13, 24, 31, 34};
constexpr Draw kLatestDraw{2, 3, 5, 9, 28};
constexpr std::array<int, 5> kMissingDraws{501, 1082, 1090, 1119, 1120};
constexpr std::array<int, 3> kUnorderedDraws{285, 416, 483};

// Five different numbers of 1..35 in the order drawn (a partial Fisher-Yates shuffle).
Draw DrawFive(SplitMix64& rng) {
  std::array<std::uint8_t, 35> pool{};
  for (int n = 0; n < 35; ++n) pool[n] = static_cast<std::uint8_t>(n + 1);
  Draw d{};
  for (int k = 0; k < 5; ++k) {
    const auto j =
        static_cast<std::size_t>(k) + static_cast<std::size_t>(rng.Below(static_cast<std::uint64_t>(35 - k)));
    std::swap(pool[k], pool[j]);
    d[k] = pool[k];
  }
  return d;
}

std::vector<Draw> MakeHistory() {
  SplitMix64 rng(kSeed);
  std::vector<Draw> history(kDrawCount);
  for (int i = 0; i < kDrawCount; ++i) {
    Draw d = DrawFive(rng);
    if (std::find(kUnorderedDraws.begin(), kUnorderedDraws.end(), i) != kUnorderedDraws.end()) {
      // Kept in drawn order, which must not happen to be ascending.
      if (std::is_sorted(d.begin(), d.end())) std::swap(d[0], d[4]);
    } else {
      std::sort(d.begin(), d.end());
    }
    history[i] = d;
  }
  history[0] = kFirstDraw;
  history[kDrawCount - 1] = kLatestDraw;
  for (int i : kMissingDraws) history[i] = Draw{0, 0, 0, 0, 0};
  return history;
}

std::vector<std::uint8_t> Layout(const std::vector<Draw>& history) {
  const int count = static_cast<int>(history.size());
  const int latestSlot = (count - 1) % kRingSize + 1;
  const int ringPasses = (count - 1) / kRingSize;
  std::array<Draw, kRingSize + 1> ring{};
  // The header stands in front of the ring as its record 0; its last three
  // bytes are reserved and carry the values of the original file.
  ring[0] = Draw{static_cast<std::uint8_t>(latestSlot), static_cast<std::uint8_t>(ringPasses), 0, 20, 132};
  for (int i = count - kRingSize; i < count; ++i) ring[i % kRingSize + 1] = history[i];

  std::vector<std::uint8_t> bytes;
  for (const Draw& d : ring) bytes.insert(bytes.end(), d.begin(), d.end());
  for (const Draw& d : history) bytes.insert(bytes.end(), d.begin(), d.end());
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-draws-dat <output file>\n";
    return 2;
  }
  const std::vector<std::uint8_t> bytes = Layout(MakeHistory());
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::cerr << "make-draws-dat: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
