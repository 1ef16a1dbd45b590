/*
 * Copies a menu resource into a tree of items and looks commands up in it by recursion. Command 0
 * is refused at the entry points, because sub-popups and separators carry that id.
 */
#include "platform/win/menu.h"

namespace {

MenuItem FromResource(const MenuItemResource& r) {
  MenuItem item;
  item.id = r.id;
  item.text = r.text;
  for (const MenuItemResource& sub : r.items) item.items.push_back(FromResource(sub));
  return item;
}

int EnableIn(std::vector<MenuItem>& items, int command, bool enabled) {
  int found = 0;
  for (MenuItem& item : items) {
    if (!item.separator && item.id == command) {
      item.enabled = enabled;
      ++found;
    }
    found += EnableIn(item.items, command, enabled);
  }
  return found;
}

const MenuItem* FindIn(const std::vector<MenuItem>& items, int command) {
  // Depth first, an item before its sub-items. If a command appears twice, the first match
  // answers, while EnableIn changes them all.
  for (const MenuItem& item : items) {
    if (!item.separator && item.id == command) return &item;
    if (const MenuItem* sub = FindIn(item.items, command)) return sub;
  }
  return nullptr;
}

}  // namespace

Menu::Menu(const MenuResource& resource) {
  for (const MenuPopupResource& p : resource.popups) {
    MenuPopup popup{p.text, p.rightAligned, {}};
    for (const MenuItemResource& item : p.items) popup.items.push_back(FromResource(item));
    popups_.push_back(std::move(popup));
  }
}

bool Menu::Enable(int command, bool enabled) {
  if (command == 0) return false;
  int found = 0;
  for (MenuPopup& p : popups_) found += EnableIn(p.items, command, enabled);
  // One step per successful call, however many items matched and even if their state was the same
  // already.
  if (found > 0) ++revision_;
  return found > 0;
}

std::optional<bool> Menu::IsEnabled(int command) const {
  if (command == 0) return std::nullopt;
  for (const MenuPopup& p : popups_)
    if (const MenuItem* item = FindIn(p.items, command)) return item->enabled;
  return std::nullopt;
}
