#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/win/menu.h"

class Font;

// Where the titles of a menu bar and the items of a drop-down stand. Pure
// geometry, so that drawing, hit testing and drivers agree.

inline constexpr int kMenuItemHeight = 18;
inline constexpr int kMenuSeparatorHeight = 8;
inline constexpr int kMenuShadow = 2;

// The bar titles in the coordinates of `bar` (the menu bar's rectangle):
// from the left, the right-aligned popups at the right end.
std::vector<Rect> LayoutMenuBar(const Menu& menu, const Rect& bar, const Font& font);

struct PopupLayout {
  Rect rect;                    // the box with its border, without the shadow
  std::vector<Rect> itemRects;  // one per item
};

// A drop-down whose top-left corner would be `origin`, kept on a screen of
// `screenWidth` by `screenHeight` pixels.
PopupLayout LayoutPopup(const std::vector<MenuItem>& items, Point origin, const Font& font, int screenWidth,
                        int screenHeight);
// A sub-popup opened from item `index` of `parent`: to the right of the item,
// or to the left of the parent when there is no room on the right.
PopupLayout LayoutSubPopup(const std::vector<MenuItem>& items, const PopupLayout& parent, int index,
                           const Font& font, int screenWidth, int screenHeight);

// A menu text without its mnemonic marks ("&File" -> "File"), the part before a
// tab, and the part after it (the shortcut).
std::string MenuLabel(std::string_view text);
std::string MenuShortcut(std::string_view text);
