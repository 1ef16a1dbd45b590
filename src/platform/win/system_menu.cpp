#include "platform/win/system_menu.h"

#include "platform/win/window.h"

std::vector<MenuItem> SystemMenuItems(const TWindow& window) {
  auto item = [](int id, const char* text, bool enabled) { return MenuItem{id, text, enabled, false, {}}; };
  MenuItem separator{0, "", true, true, {}};
  // Whatever has a caption can be dragged by it, and so moved from the keyboard too.
  bool canMove = (window.Style() & kStyleCaption) == kStyleCaption && !window.IsMinimized();
  if (window.Style() & kStyleModalFrame) {
    return {item(kSysMove, "&Move", canMove), item(kSysClose, "&Close\tAlt+F4", true)};
  }
  bool canMinimize = (window.Style() & kStyleMinimizeBox) && !window.IsMinimized();
  return {item(kSysRestore, "&Restore", window.IsMinimized()),
          item(kSysMove, "&Move", canMove),
          item(kSysSize, "&Size", false),
          item(kSysMinimize, "Mi&nimize", canMinimize),
          item(kSysMaximize, "Ma&ximize", false),
          separator,
          item(kSysClose, "&Close\tAlt+F4", true),
          separator,
          item(kSysSwitch, "S&witch To...\tCtrl+Esc", false)};
}
