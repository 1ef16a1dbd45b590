#pragma once

#include <optional>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/win/window_info.h"

class MenuTracker;
class TWindow;
class WindowStack;

// Answers what the replay driver and tests ask about the window layer: the
// windows with their buttons and menus, the open dialog, whether a menu is
// open and where menu titles and items stand on the screen. It only reads:
// asking changes no window, no order and no pixel.
class WindowInspector {
 public:
  WindowInspector(const WindowStack& stack, const MenuTracker& menus) : stack_(stack), menus_(menus) {}

  // The shown windows bottom to top, dialogs not included.
  std::vector<WindowInfo> Windows() const;
  std::optional<DialogInfo> OpenDialog() const;
  bool MenuOpen() const;
  // The bar title of popup `popup`, and the item at `path` (indexes from the
  // popup down) as it would be shown with its popups open.
  std::optional<Rect> MenuBarItemRect(const TWindow& window, int popup) const;
  std::optional<Rect> MenuItemRect(const TWindow& window, int popup, const std::vector<int>& path) const;

 private:
  const WindowStack& stack_;
  const MenuTracker& menus_;
};
