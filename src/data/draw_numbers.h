#pragma once

#include <array>
#include <cstdint>
#include <string>

// The five numbers of one draw, each 1..35; a draw whose numbers are missing
// holds five zeros. Readers treat 0 as "no number".
using DrawNumbers = std::array<std::uint8_t, 5>;

inline constexpr DrawNumbers kMissingDraw{0, 0, 0, 0, 0};

// "2,3,5,9,28" in the draw's own order, or "missing" for kMissingDraw.
[[nodiscard]] std::string DrawNumbersText(const DrawNumbers& numbers);
