#pragma once

#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"

// Tiny bitmaps written as rows of characters, one per pixel, so that a test
// can show every pixel it expects:
//   '.' white   '#' red   '-' light grey   'b' blue   'k' black   '?' anything else
inline constexpr Rgb kArtWhite{255, 255, 255};
inline constexpr Rgb kArtRed{255, 0, 0};
inline constexpr Rgb kArtBlue{0, 0, 255};

std::vector<std::string> PixelArt(const Bitmap& bitmap);
std::string PixelArtText(const std::vector<std::string>& rows);  // rows joined by '\n', for messages
