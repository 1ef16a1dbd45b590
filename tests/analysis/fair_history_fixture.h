#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/draw_numbers.h"

// count fair draws from the seed, in the order drawn.
std::vector<DrawNumbers> FairHistory(int count, std::uint64_t seed);

// count draws from the seed where `favoured` is put in place of the last
// number of a draw that lacks it once in `every` draws on average: a game
// rigged towards one number.
std::vector<DrawNumbers> RiggedHistory(int count, std::uint64_t seed, std::uint8_t favoured, int every);

// count draws from the seed where no number of a draw was in the draw before
// it: every number is still drawn about as often as in a fair game, but a
// skip of 0 never happens.
std::vector<DrawNumbers> NoRepeatHistory(int count, std::uint64_t seed);

// The Kolmogorov-Smirnov distance between the sample's distribution and the
// uniform law on 0..1: the largest gap between the two distribution functions.
double UniformDistance(std::vector<double> sample);

// The distance a uniform sample of n exceeds in 1 % of samples: 1.628 / sqrt(n)
// (the 5 % point is 1.358 / sqrt(n); the stricter point keeps a fixed seed
// from landing in the tail by bad luck).
double UniformDistanceLimit(std::size_t n);
