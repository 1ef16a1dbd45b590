#pragma once

#include <cstdint>
#include <string>

#include "platform/gfx/bitmap.h"

class Font;
class Menu;

// The parts of a window's frame, in the window's own coordinates.
struct FrameLayout {
  Rect client;
  Rect caption;      // the caption bar without its boxes; empty without a caption
  Rect sysMenuBox;   // empty without a system menu
  Rect minimizeBox;  // empty without a minimize box
  Rect menuBar;      // empty without a menu
};

FrameLayout LayoutFrame(std::uint32_t style, int width, int height, bool hasMenu);

enum class FrameHit { Outside, Client, Caption, SysMenuBox, MinimizeBox, MenuBar, Frame };
FrameHit HitTestFrame(const FrameLayout& layout, int width, int height, Point p);

// Draws border, caption (active or inactive look), its boxes and the menu bar
// into `pixels` (the window's whole bitmap); the client area is not touched.
void DrawFrame(Bitmap& pixels, const FrameLayout& layout, std::uint32_t style, const std::string& caption,
               const Menu* menu, bool active, const Font& font);
