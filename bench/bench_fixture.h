#pragma once

// What the benchmark programs that paint on a long history share. Header only:
// each bench/*_bench.cpp is built as a program of its own.

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "canvas/palette.h"
#include "data/draw_numbers.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/font.h"

// The calendar's full length.
inline constexpr std::int16_t kDraws = 28064;

// kDraws draws of five different numbers each, in ascending order, from a fixed seed.
inline const std::vector<DrawNumbers>& LongHistory() {
  static const std::vector<DrawNumbers> history = [] {
    std::mt19937 random(19920127);
    std::vector<std::uint8_t> numbers(35);
    std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
    std::vector<DrawNumbers> draws(kDraws);
    for (DrawNumbers& d : draws) {
      for (int k = 0; k < 5; ++k) {
        std::swap(numbers[k], numbers[k + random() % (35 - k)]);
        d[k] = numbers[k];
      }
      std::sort(d.begin(), d.end());
    }
    return draws;
  }();
  return history;
}

// A 638 by 440 client area; each paint takes a fresh device context over it.
struct Surface {
  Bitmap bitmap{638, 440, Colour::kLightGrey};
  DeviceContext NewContext() { return DeviceContext(bitmap, Rect{0, 0, 638, 440}, Font::System()); }
};
