#pragma once

#include <string>
#include <vector>

#include "canvas/palette.h"
#include "data/draw_numbers.h"
#include "data/draw_store.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/font.h"

// A saved-history fixture of tests/analysis/fixtures (written by
// make_fixtures.py there), read with the program's own CSV reader. A file
// that cannot be read fails the test and gives an empty history.
std::vector<DrawNumbers> LoadFixtureHistory(const std::string& fileName);

// The store built from the built-in draw data (1593 draws).
const DrawStore& BuiltInStore();

// A 638 by 440 client area on the light grey window background, with a
// device context over all of it in the system font. A sequence of paints and
// redraws takes a fresh context for each (NewContext), as the window system
// hands out: black text until the first TextColor.
struct ClientSurface {
  Bitmap bitmap{638, 440, Colour::kLightGrey};
  DeviceContext dc{bitmap, Rect{0, 0, 638, 440}, Font::System()};
  DeviceContext NewContext() { return DeviceContext(bitmap, Rect{0, 0, 638, 440}, Font::System()); }
};
