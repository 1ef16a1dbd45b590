#pragma once

#include <optional>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/gfx/bitmap.h"
#include "platform/win/menu.h"
#include "platform/win/menu_layout.h"

class Font;
class TWindow;

struct MenuChoice {
  TWindow* window = nullptr;
  int command = 0;
  bool system = false;  // a command of the window's system menu
};

// An open menu: the chosen bar popup (or a system menu) with its open
// sub-popups, driven by mouse and keys while it is open. It is drawn over the
// screen and belongs to no window, so closing it leaves nothing behind.
class MenuTracker {
 public:
  MenuTracker(const Font& font, int screenWidth, int screenHeight);

  bool IsOpen() const { return window_ != nullptr; }
  TWindow* Window() const { return window_; }

  // Opens popup `index` of `menu`, whose bar titles stand at `titles` on the
  // screen, with no item selected (the mouse).
  void OpenBar(TWindow& window, const Menu& menu, std::vector<Rect> titles, int index);
  // Selects popup `index`'s title without dropping it down, as F10 and Alt
  // do: the arrows move between titles, Down, Up or Return drop it.
  void SelectTitle(TWindow& window, const Menu& menu, std::vector<Rect> titles, int index);
  // Opens a system menu of `items` under the system-menu box `box` (on the
  // screen), which then stands for its title.
  void OpenSystem(TWindow& window, std::vector<MenuItem> items, const Rect& box, bool selectFirst);
  void Close();

  // A press while open: on a title or in a popup it is the menu's (true);
  // anywhere else it closes the menu and is not the menu's (false), so the
  // caller delivers it as if no menu had been open.
  bool Press(Point p);
  // Input while open; each returns the command chosen, if one was.
  std::optional<MenuChoice> Move(Point p, bool buttonDown);
  std::optional<MenuChoice> Release(Point p);
  std::optional<MenuChoice> Key(const InputEvent& e);

  void Draw(Bitmap& screen) const;

 private:
  struct Level {
    const std::vector<MenuItem>* items;
    PopupLayout layout;
    int selected = -1;
  };
  struct Hit {
    int level = -1;
    int item = -1;
  };

  void OpenLevel0(bool selectFirst);
  std::optional<MenuChoice> TitleKey(const InputEvent& e);
  void Select(int level, int item, bool selectInSub);
  void MoveSelection(int step);
  void SwitchBar(int index, bool selectFirst);
  Hit HitTest(Point p) const;
  int TitleAt(Point p) const;
  std::optional<MenuChoice> Choose(const MenuItem& item);

  const Font& font_;
  int screenWidth_;
  int screenHeight_;
  TWindow* window_ = nullptr;
  const Menu* menu_ = nullptr;  // null for a system menu
  std::vector<MenuItem> systemItems_;
  Point systemOrigin_{};
  std::vector<Rect> titles_;
  int bar_ = -1;
  std::vector<Level> levels_;  // empty while only a title is selected
};
