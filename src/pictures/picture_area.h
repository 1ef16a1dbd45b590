#pragma once

#include "canvas/canvas.h"
#include "platform/gfx/bitmap.h"

// The part of an analysis window's client area that a selection change
// repaints: (3,3) to (637,394), right and bottom excluded. The border around
// it and the strips beside and below the buttons are drawn by the first paint
// alone.
inline constexpr Rect kPictureArea{3, 3, 637, 394};

// Keeps the rest of a paint inside the picture area. A picture whose lines
// depend on the selection calls it right after its border, so that its first
// paint leaves outside the area exactly what every later repaint leaves there.
inline void KeepInsidePictureArea(Canvas& canvas) {
  canvas.Context().IntersectClip(kPictureArea);
}
