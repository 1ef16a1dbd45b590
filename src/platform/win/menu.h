#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/win/resource.h"

// A window's menu bar at run time: popups of items, each item a command or a
// sub-popup, with an enabled flag per item. Built from a MenuResource.
struct MenuItem {
  int id = 0;  // command number; 0 for a sub-popup or a separator
  std::string text;
  bool enabled = true;
  bool separator = false;
  std::vector<MenuItem> items;  // a sub-popup's items
  bool IsPopup() const { return id == 0 && !separator; }
  bool operator==(const MenuItem&) const = default;
};

struct MenuPopup {
  std::string text;
  bool rightAligned = false;  // stands at the right end of the bar ("Help")
  std::vector<MenuItem> items;
  bool operator==(const MenuPopup&) const = default;
};

class Menu {
 public:
  Menu() = default;
  explicit Menu(const MenuResource& resource);
  explicit Menu(std::vector<MenuPopup> popups) : popups_(std::move(popups)) {}

  const std::vector<MenuPopup>& Popups() const { return popups_; }
  bool Empty() const { return popups_.empty(); }

  // Greys (false) or enables (true) every item with that command number, at
  // any depth; returns whether the menu has one.
  bool Enable(int command, bool enabled);
  // The enabled state of the item with that command number, or none.
  std::optional<bool> IsEnabled(int command) const;
  // Counts every change, so that whoever shows the menu knows to redraw it.
  unsigned Revision() const { return revision_; }

 private:
  std::vector<MenuPopup> popups_;
  unsigned revision_ = 0;
};
