#pragma once

#include <vector>

#include "analysis/random_generator.h"
#include "canvas/canvas.h"

// The one-pixel strokes of the big number `value` (1..35) in box `slot`
// (0..4): per filled glyph cell ten vertical strokes 20 pixels tall, tens
// digit first; a one-digit number stands in the units place only.
std::vector<Segment> BigNumberStrokes(int slot, int value);

// The Random Numbers Generator's picture, on a Canvas the caller has opened:
// sorts `set` in place (it stays sorted), then draws the border and the five
// zig-zag boxes with their big numbers.
void PaintRandomGenerator(Canvas& canvas, RandomSet& set);
