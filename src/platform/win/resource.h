#pragma once

#include <string>
#include <string_view>
#include <vector>

// Menus and dialog templates as the window layer uses them. They are data:
// parsed from the text resources that the program carries (see the parser).

// A menu item: a command (id != 0, no items) or a popup (id 0, with items).
struct MenuItemResource {
  int id = 0;
  std::string text;
  std::vector<MenuItemResource> items;
  bool IsPopup() const { return id == 0; }
};

// A menu bar: its popups from left to right. A popup whose `rightAligned`
// flag is set stands at the right end of the bar ("Help").
struct MenuPopupResource {
  std::string text;
  bool rightAligned = false;
  std::vector<MenuItemResource> items;
};

struct MenuResource {
  std::string name;
  std::vector<MenuPopupResource> popups;
};

// One control of a dialog template; positions in dialog units.
struct DialogItemResource {
  enum class Kind { LeftText, CenteredText, Button, Icon, Frame };
  Kind kind = Kind::LeftText;
  int id = -1;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string text;  // the text, the button caption, or the icon's resource name
};

struct DialogTemplate {
  std::string name;
  std::string caption;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string font;  // "" for the system font, else e.g. "System 10"
  std::vector<DialogItemResource> items;
};

// Both parsers throw std::runtime_error naming the line on malformed input.
std::vector<MenuResource> ParseMenuResources(std::string_view text);
std::vector<DialogTemplate> ParseDialogResources(std::string_view text);

// Resource names are matched without regard to case.
bool ResourceNameEquals(std::string_view a, std::string_view b);
