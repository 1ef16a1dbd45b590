#pragma once

#include <array>

#include "data/draw_numbers.h"

// The five numbers with the highest value[1..35], highest first; of equal
// values the smaller number ranks first. value[0] is not read.
DrawNumbers FiveHighest(const std::array<double, 36>& value);
