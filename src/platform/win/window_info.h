#pragma once

#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/win/menu.h"

// What the window layer tells about itself: a snapshot for tests and the
// replay driver. Rectangles are on the screen unless said otherwise.

struct ButtonInfo {
  int id = 0;
  std::string text;
  Rect rect;  // in the owner's client coordinates
  bool focused = false;
  bool operator==(const ButtonInfo&) const = default;
};

struct WindowInfo {
  std::string caption;
  std::string type;  // the window's TypeName()
  Rect rect;         // the whole window, frame included
  Rect client;       // the client area
  bool active = false;
  bool enabled = true;
  bool minimized = false;
  std::vector<ButtonInfo> buttons;  // in creation order
  std::vector<MenuPopup> menu;      // empty for a window without a menu
};

struct DialogInfo {
  std::string caption;
  std::vector<std::string> texts;  // the static texts in template order
  Rect rect;
};
