#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/draw_numbers.h"

// The numbers of one draw as results files write them: five fields of one
// number each, or one field holding all five ("02-03-05-09-28", "2 3 5 9 28",
// "2,3,5,9,28"). Leading zeros are allowed.

// The value of a field of decimal digits (at most 35 is a number of a draw,
// larger values are kept large), or none for any other text.
[[nodiscard]] std::optional<int> FieldNumber(std::string_view field);

// The parts of a field holding several numbers, parted by blanks, '-' or ','.
[[nodiscard]] std::vector<std::string_view> NumbersFieldParts(std::string_view field);

// True for a field that holds exactly five numbers 0..35.
[[nodiscard]] bool IsNumbersField(std::string_view field);

struct DrawNumbersReading {
  DrawNumbers numbers{};  // ascending; kMissingDraw for a missing draw
  std::string reason;     // why the parts are not a draw; empty when they are
};

// Five numbers 1..35, all different, in any order; five zeros, five empty
// parts or no parts at all mark a missing draw. labels name the parts in a
// reason ("n1".."n5"); with one label, it names the field holding all five.
[[nodiscard]] DrawNumbersReading ReadDrawNumbers(std::span<const std::string_view> parts,
                                                 std::span<const std::string> labels);
