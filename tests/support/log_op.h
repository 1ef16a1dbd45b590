#pragma once

#include <string>
#include <string_view>

#include "platform/gfx/bitmap.h"

// The draw-log lines the pictures write, spelled out
// independently of the Canvas so that a test states what it expects. Texts are
// given as the log writes them (blanks for figure spaces).
namespace LogOp {
std::string Open(std::string_view caption, bool redraw);
std::string Line(int x1, int y1, int x2, int y2, bool dotted, int width, Rgb rgb);
std::string Box(int left, int top, int right, int bottom, int width, Rgb rgb);
std::string Frame(int left, int top, int right, int bottom, int width, Rgb rgb);
std::string TextColor(Rgb rgb);
std::string Text(int x, int y, std::string_view text, Rgb rgb);
}  // namespace LogOp
