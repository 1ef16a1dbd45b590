#pragma once

#include <vector>

#include "analysis/combinations.h"
#include "analysis/wheel_proof.h"

// Wheels of the best known size that the search does not find reliably within
// its budget, kept as data: each found once by a long run of the search itself
// or taken from the published records (the comment beside each, and
// docs/wheels.md, say which). The tickets are k-sets of positions
// 0..v-1, ascending; empty when none is kept for v, k and the guarantee. The
// caller proves them like any other wheel.
[[nodiscard]] std::vector<PositionSet> KnownWheel(int v, int k, WheelGuarantee guarantee);
