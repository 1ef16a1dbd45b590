#pragma once

#include <string>

#include "platform/gfx/bitmap.h"

// Compares `actual` with the PNG at `relativePath` under the source tree. On a
// difference the test fails naming the first differing pixel and how many
// differ, and the actual image is written under the build folder
// (golden-actual/<relativePath>). With CASH5_UPDATE_GOLDEN=1 in the
// environment the golden file is (re)written from `actual` instead.
void ExpectMatchesGolden(const Bitmap& actual, const std::string& relativePath);
