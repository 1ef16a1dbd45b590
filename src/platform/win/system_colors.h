#pragma once

#include "platform/gfx/bitmap.h"

// The colours of the window layer's own parts: frames, captions, menus, push
// buttons and dialogs, as a VGA display of the era showed them.
inline constexpr Rgb kColorBlack{0, 0, 0};
inline constexpr Rgb kColorWhite{255, 255, 255};
inline constexpr Rgb kColorShadow{128, 128, 128};  // dark grey: bevel shadows, greyed text
inline constexpr Rgb kColorFace{192, 192, 192};    // push-button face
inline constexpr Rgb kColorActiveCaption{0, 0, 128};
inline constexpr Rgb kColorInactiveCaption{255, 255, 255};
inline constexpr Rgb kColorHighlight{0, 0, 128};  // the chosen menu item
inline constexpr Rgb kColorMenu{255, 255, 255};
inline constexpr Rgb kColorDialog{255, 255, 255};  // dialog background
inline constexpr Rgb kColorDesktop{0, 128, 128};
