#pragma once

#include <string_view>

#include "canvas/draw_log.h"

// The draw-log operations the pictures draw, built independently of the
// Canvas so that a test states what it expects. Texts are given as the log
// records them (blanks for figure spaces).
namespace LogOp {
DrawOp Open(std::string_view caption, bool redraw);
DrawOp Line(int x1, int y1, int x2, int y2, bool dotted, int width, Rgb rgb);
DrawOp Box(int left, int top, int right, int bottom, int width, Rgb rgb);
DrawOp Frame(int left, int top, int right, int bottom, int width, Rgb rgb);
DrawOp TextColor(Rgb rgb);
DrawOp Text(int x, int y, std::string_view text, Rgb rgb);
}  // namespace LogOp
