/*
 * Computes rectangles for bar titles and popups from text widths alone, keeping no state. Place
 * lays a popup out at the wanted corner, and the public functions then shift the whole result, box
 * and items together, to fit the screen. Rectangles come back in the order of the popups or items,
 * so an index into one is an index into the other.
 */
#include "platform/win/menu_layout.h"

#include <algorithm>

#include "platform/gfx/font.h"

namespace {

constexpr int kTitlePadding = 8;
constexpr int kItemLeft = 16;   // room for a check mark, as menus of the era kept
constexpr int kItemRight = 16;  // room for a sub-popup's arrow
constexpr int kShortcutGap = 16;

int ItemHeight(const MenuItem& item) {
  return item.separator ? kMenuSeparatorHeight : kMenuItemHeight;
}

PopupLayout Place(const std::vector<MenuItem>& items, Point origin, const Font& font) {
  int labelWidth = 0;
  int shortcutWidth = 0;
  // Two pixels for the top and bottom border lines. Two commands with a separator between them
  // make 2 + 18 + 8 + 18 = 46.
  int height = 2;
  for (const MenuItem& item : items) {
    labelWidth = std::max(labelWidth, font.TextWidth(MenuLabel(item.text)));
    shortcutWidth = std::max(shortcutWidth, font.TextWidth(MenuShortcut(item.text)));
    height += ItemHeight(item);
  }
  // Labels and shortcuts form two columns, each as wide as its widest text. A label of 50 and a
  // shortcut of 30 give 2 + 16 + 50 + 16 + 30 + 16 = 130; without shortcuts the gap goes too.
  int width =
      2 + kItemLeft + labelWidth + (shortcutWidth > 0 ? kShortcutGap + shortcutWidth : 0) + kItemRight;
  PopupLayout p;
  p.rect = {origin.x, origin.y, origin.x + width, origin.y + height};
  int y = origin.y + 1;
  for (const MenuItem& item : items) {
    p.itemRects.push_back({origin.x + 1, y, origin.x + width - 1, y + ItemHeight(item)});
    y += ItemHeight(item);
  }
  return p;
}

PopupLayout Shifted(PopupLayout p, int dx, int dy) {
  p.rect = p.rect.Offset(dx, dy);
  for (Rect& r : p.itemRects) r = r.Offset(dx, dy);
  return p;
}

// Moves a popup up or left so that it and its shadow stay on the screen.
PopupLayout KeepOnScreen(PopupLayout p, int screenWidth, int screenHeight) {
  int dx = std::min(0, screenWidth - (p.rect.right + kMenuShadow));
  int dy = std::min(0, screenHeight - (p.rect.bottom + kMenuShadow));
  // The left and top edges win: a popup larger than the screen starts at 0 and runs off the far
  // side.
  dx = std::max(dx, -p.rect.left);
  dy = std::max(dy, -p.rect.top);
  return Shifted(std::move(p), dx, dy);
}

}  // namespace

std::vector<Rect> LayoutMenuBar(const Menu& menu, const Rect& bar, const Font& font) {
  const auto& popups = menu.Popups();
  std::vector<Rect> rects(popups.size());
  int left = bar.left;
  for (std::size_t i = 0; i < popups.size(); ++i) {
    if (popups[i].rightAligned) continue;
    int w = font.TextWidth(MenuLabel(popups[i].text)) + 2 * kTitlePadding;
    rects[i] = {left, bar.top, left + w, bar.bottom};
    left += w;
  }
  int right = bar.right;
  // Runs backwards from the right end, so right-aligned titles keep their order and the last one
  // touches the edge.
  for (std::size_t i = popups.size(); i-- > 0;) {
    if (!popups[i].rightAligned) continue;
    int w = font.TextWidth(MenuLabel(popups[i].text)) + 2 * kTitlePadding;
    rects[i] = {right - w, bar.top, right, bar.bottom};
    right -= w;
  }
  return rects;
}

PopupLayout LayoutPopup(const std::vector<MenuItem>& items, Point origin, const Font& font, int screenWidth,
                        int screenHeight) {
  return KeepOnScreen(Place(items, origin, font), screenWidth, screenHeight);
}

PopupLayout LayoutSubPopup(const std::vector<MenuItem>& items, const PopupLayout& parent, int index,
                           const Font& font, int screenWidth, int screenHeight) {
  const Rect& item = parent.itemRects[static_cast<std::size_t>(index)];
  // One pixel up and to the left, so the two borders overlap and the first sub-item lines up with
  // its parent item.
  PopupLayout p = Place(items, {parent.rect.right - 1, item.top - 1}, font);
  if (p.rect.right + kMenuShadow > screenWidth) {
    // To the parent's left instead; the shift is read before p is handed on.
    const int dx = parent.rect.left + 1 - p.rect.right;
    p = Shifted(std::move(p), dx, 0);
  }
  return KeepOnScreen(std::move(p), screenWidth, screenHeight);
}

std::string MenuLabel(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size() && text[i] != '\t'; ++i) {
    // A single mark is dropped and a double one gives one character: "Save && E&xit" becomes "Save
    // & Exit".
    if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&') continue;
    if (text[i] == '&') ++i;  // "&&" stands for one ampersand
    out += text[i];
  }
  return out;
}

std::string MenuShortcut(std::string_view text) {
  std::size_t tab = text.find('\t');
  return tab == std::string_view::npos ? std::string() : std::string(text.substr(tab + 1));
}
