#pragma once

#include "platform/gfx/bitmap.h"

// Every colour any picture of the program uses, under its colour word.
namespace Colour {
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kDarkRed{127, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kDarkGreen{0, 127, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kOrange{255, 127, 0};
inline constexpr Rgb kDarkBlue{0, 0, 127};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kCyan{0, 255, 255};
inline constexpr Rgb kPurple{127, 0, 127};
inline constexpr Rgb kMagenta{255, 0, 255};
inline constexpr Rgb kViolet{127, 0, 255};
inline constexpr Rgb kGrey{127, 127, 127};
inline constexpr Rgb kLightGrey{192, 192, 192};
}  // namespace Colour
