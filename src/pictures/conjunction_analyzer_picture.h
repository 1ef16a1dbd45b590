#pragma once

#include <cstdint>

#include "canvas/canvas.h"
#include "data/draw_store.h"

// The Conjunction Analyzer's picture for `timePeriod` (1..5) and
// `testedNumber`, on a Canvas the caller has opened. The window applies a
// pending click first (ApplyConjunctionClick) and passes the result here.
void PaintConjunctionAnalyzer(Canvas& canvas, const RecentDrawTable& recent, std::int16_t timePeriod,
                              std::int16_t testedNumber);
