#pragma once

#include <cstdint>
#include <string_view>

// The caption of an analysis period (TimePeriod 1..5), as the Frequency and
// Conjunction Analyzers show it: "Past Year - 312 Draws" ... "Past 3 Weeks - 18 Draws".
// A value outside 1..5 is taken as the nearest of them, as the computations do.
std::string_view PeriodCaption(std::int16_t timePeriod);
