#pragma once

#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/win/nonclient.h"

class TWindow;

// Where the parts of a made pop-up's frame stand, for drawing, hit testing
// and drivers alike.

// The frame's parts in the window's own coordinates.
FrameLayout FrameLayoutOf(const TWindow& window);
// The menu bar's titles on the screen; `window` has a menu.
std::vector<Rect> MenuBarTitlesOnScreen(const TWindow& window);
