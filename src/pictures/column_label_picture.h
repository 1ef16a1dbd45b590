#pragma once

#include "canvas/canvas.h"

// The label of number n (1..35) under the horizontal axis of the bar charts:
// n in two right-aligned characters, stacked, the first at (16n + 45, 363)
// and the second at (16n + 45, 376), in the current text colour.
void DrawColumnLabel(Canvas& canvas, int n);
