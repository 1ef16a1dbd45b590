/*
 * Tracks one open menu, either a window's bar or its system menu, as a stack of popups in levels_
 * with the deepest last. Mouse and key input changes the selection, which opens or drops levels,
 * until a command is chosen or the menu closes. A null menu_ marks the system menu, whose items
 * are held in systemItems_. Levels point into the item lists and don't copy them, so those lists
 * must stay in place while the menu is open.
 */
#include "platform/win/menu_tracker.h"

#include "platform/gfx/device_context.h"
#include "platform/gfx/font.h"
#include "platform/win/system_colors.h"

MenuTracker::MenuTracker(const Font& font, int screenWidth, int screenHeight)
    : font_(font), screenWidth_(screenWidth), screenHeight_(screenHeight) {}

void MenuTracker::OpenBar(TWindow& window, const Menu& menu, std::vector<Rect> titles, int index) {
  // Leaves the title selected with no level open, the state that TitleKey handles; OpenLevel0 then
  // adds the drop-down.
  SelectTitle(window, menu, std::move(titles), index);
  OpenLevel0(false);
}

void MenuTracker::SelectTitle(TWindow& window, const Menu& menu, std::vector<Rect> titles, int index) {
  window_ = &window;
  menu_ = &menu;
  systemItems_.clear();
  titles_ = std::move(titles);
  bar_ = index;
  levels_.clear();
}

void MenuTracker::OpenSystem(TWindow& window, std::vector<MenuItem> items, const Rect& box,
                             bool selectFirst) {
  window_ = &window;
  menu_ = nullptr;
  systemItems_ = std::move(items);
  // The drop-down stands below the caption's bottom line.
  systemOrigin_ = {box.left, box.bottom + 1};
  // The box counts as the only title, so a second press on it closes the menu just as on a bar
  // title.
  titles_ = {box};
  bar_ = 0;
  OpenLevel0(selectFirst);
}

void MenuTracker::Close() {
  window_ = nullptr;
  menu_ = nullptr;
  levels_.clear();
  titles_.clear();
  bar_ = -1;
}

void MenuTracker::OpenLevel0(bool selectFirst) {
  levels_.clear();
  const std::vector<MenuItem>* items = &systemItems_;
  Point origin = systemOrigin_;
  if (menu_ != nullptr) {
    items = &menu_->Popups()[static_cast<std::size_t>(bar_)].items;
    const Rect& title = titles_[static_cast<std::size_t>(bar_)];
    // The drop-down's top border lies on the menu bar's bottom line.
    origin = {title.left, title.bottom};
  }
  levels_.push_back({items, LayoutPopup(*items, origin, font_, screenWidth_, screenHeight_)});
  // With no selection yet, a step of 1 lands on the first item that is not a separator.
  if (selectFirst) MoveSelection(1);
}

void MenuTracker::SwitchBar(int index, bool selectFirst) {
  bar_ = index;
  OpenLevel0(selectFirst);
}

void MenuTracker::Select(int level, int item, bool selectInSub) {
  // Drops every level below the one selected in. With three levels open, selecting in level 0
  // leaves one, and a sub-popup's own level makes two.
  levels_.resize(static_cast<std::size_t>(level) + 1);
  Level& l = levels_.back();
  l.selected = item;
  const MenuItem& chosen = (*l.items)[static_cast<std::size_t>(item)];
  if (chosen.IsPopup() && !chosen.items.empty()) {
    // Laid out before the push_back, which may move the levels and leave l dangling. The chosen
    // item lives in the menu's list, so the pointer to its items is not affected.
    PopupLayout sub = LayoutSubPopup(chosen.items, l.layout, item, font_, screenWidth_, screenHeight_);
    levels_.push_back({&chosen.items, std::move(sub)});
    if (selectInSub) MoveSelection(1);
  }
}

void MenuTracker::MoveSelection(int step) {
  Level& l = levels_.back();
  int n = static_cast<int>(l.items->size());
  if (n == 0) return;
  // With nothing selected the start lies just outside the list, so the first step lands on item 0
  // going down or on n - 1 going up.
  int i = l.selected < 0 ? (step > 0 ? -1 : n) : l.selected;
  for (int tries = 0; tries < n; ++tries) {
    // The extra + n is needed because C++ gives a negative remainder: from 0 up in a list of four,
    // -1 % 4 is -1, and (-1 + 4) % 4 is 3. At most n tries are made, so a list of separators ends
    // the loop with the selection unchanged. Greyed items can be selected.
    i = ((i + step) % n + n) % n;
    if (!(*l.items)[static_cast<std::size_t>(i)].separator) {
      l.selected = i;
      return;
    }
  }
}

MenuTracker::Hit MenuTracker::HitTest(Point p) const {
  // Deepest first, as Draw paints later levels over earlier ones and a sub-popup overlaps its
  // parent.
  for (int k = static_cast<int>(levels_.size()) - 1; k >= 0; --k) {
    const Level& l = levels_[static_cast<std::size_t>(k)];
    if (!l.layout.rect.Contains(p)) continue;
    for (std::size_t i = 0; i < l.layout.itemRects.size(); ++i) {
      if (l.layout.itemRects[i].Contains(p) && !(*l.items)[i].separator) return {k, static_cast<int>(i)};
    }
    // On the border or a separator: inside the menu but on no item, which callers must tell apart
    // from a miss.
    return {k, -1};
  }
  return {};
}

int MenuTracker::TitleAt(Point p) const {
  for (std::size_t i = 0; i < titles_.size(); ++i)
    if (titles_[i].Contains(p)) return static_cast<int>(i);
  return -1;
}

std::optional<MenuChoice> MenuTracker::Choose(const MenuItem& item) {
  // Filled in before Close, which resets window_ and menu_; afterwards the window would be lost
  // and a bar command would look like a system one.
  MenuChoice choice{window_, item.id, menu_ == nullptr};
  Close();
  return choice;
}

bool MenuTracker::Press(Point p) {
  int title = TitleAt(p);
  if (title >= 0) {
    // A click on the open popup's title closes the menu, as on any other title it switches.
    if (title == bar_ && !levels_.empty()) {
      Close();
    } else {
      SwitchBar(title, false);
    }
    return true;
  }
  Hit hit = HitTest(p);
  if (hit.level < 0) {
    Close();
    return false;
  }
  // A press only selects, opening a sub-popup if there is one; the command is chosen on release.
  if (hit.item >= 0) Select(hit.level, hit.item, false);
  return true;
}

std::optional<MenuChoice> MenuTracker::Move(Point p, bool buttonDown) {
  // Without a held button the pointer does not change the selection.
  if (!buttonDown) return std::nullopt;
  int title = TitleAt(p);
  if (title >= 0 && title != bar_) {
    SwitchBar(title, false);
    return std::nullopt;
  }
  if (levels_.empty()) return std::nullopt;
  Hit hit = HitTest(p);
  if (hit.item >= 0) {
    // Selecting the same item again would drop the levels below it and lose the selection made
    // there.
    if (levels_[static_cast<std::size_t>(hit.level)].selected != hit.item) Select(hit.level, hit.item, false);
  } else if (hit.level < 0 && levels_.back().selected >= 0) {
    // Only the deepest level loses its selection; the levels above keep theirs, which lead to the
    // open sub-popup.
    levels_.back().selected = -1;
  }
  return std::nullopt;
}

std::optional<MenuChoice> MenuTracker::Release(Point p) {
  // The release that ends a click on a title leaves the drop-down open.
  if (TitleAt(p) >= 0) return std::nullopt;
  Hit hit = HitTest(p);
  if (hit.level < 0) {
    Close();
    return std::nullopt;
  }
  if (hit.item < 0) return std::nullopt;
  const MenuItem& item =
      (*levels_[static_cast<std::size_t>(hit.level)].items)[static_cast<std::size_t>(hit.item)];
  if (item.IsPopup()) return std::nullopt;
  if (!item.enabled) {
    // A greyed item does nothing: the menu closes without a command.
    Close();
    return std::nullopt;
  }
  return Choose(item);
}

std::optional<MenuChoice> MenuTracker::Key(const InputEvent& e) {
  if (levels_.empty()) return TitleKey(e);
  Level& deepest = levels_.back();
  switch (e.key) {
    case Key::Escape:
      if (levels_.size() > 1) {
        // The parent level still has the sub-popup's item selected, so the keys go on from there.
        levels_.pop_back();
      } else if (menu_ != nullptr) {
        levels_.clear();  // back to the selected title
      } else {
        Close();
      }
      break;
    case Key::Alt:
    case Key::F10:
      Close();
      break;
    case Key::Up:
      MoveSelection(-1);
      break;
    case Key::Down:
      MoveSelection(1);
      break;
    case Key::Right:
      if (deepest.selected >= 0 && (*deepest.items)[static_cast<std::size_t>(deepest.selected)].IsPopup()) {
        Select(static_cast<int>(levels_.size()) - 1, deepest.selected, true);
      } else if (menu_ != nullptr) {
        SwitchBar((bar_ + 1) % static_cast<int>(titles_.size()), true);
      }
      break;
    case Key::Left:
      if (levels_.size() > 1) {
        levels_.pop_back();
      } else if (menu_ != nullptr) {
        int n = static_cast<int>(titles_.size());
        // Wraps at the left end: with three titles, from 0 to (0 + 3 - 1) % 3 = 2. The system menu
        // has no neighbours and stays as it is.
        SwitchBar((bar_ + n - 1) % n, true);
      }
      break;
    case Key::Return: {
      if (deepest.selected < 0) break;
      const MenuItem& item = (*deepest.items)[static_cast<std::size_t>(deepest.selected)];
      if (item.IsPopup()) {
        Select(static_cast<int>(levels_.size()) - 1, deepest.selected, true);
      } else if (item.enabled) {
        return Choose(item);
      }
      break;
    }
    default:
      break;
  }
  return std::nullopt;
}

std::optional<MenuChoice> MenuTracker::TitleKey(const InputEvent& e) {
  const int n = static_cast<int>(titles_.size());
  switch (e.key) {
    case Key::Escape:
    case Key::Alt:
    case Key::F10:
      Close();
      break;
    case Key::Left:
      // Only the highlight moves, as no drop-down is open in this state.
      bar_ = (bar_ + n - 1) % n;
      break;
    case Key::Right:
      bar_ = (bar_ + 1) % n;
      break;
    case Key::Up:
    case Key::Down:
    case Key::Return:
      OpenLevel0(true);
      break;
    default:
      break;
  }
  return std::nullopt;
}

void MenuTracker::Draw(Bitmap& screen) const {
  if (!IsOpen()) return;
  DeviceContext dc(screen, {0, 0, screen.Width(), screen.Height()}, font_);
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  if (menu_ != nullptr) {
    const Rect& title = titles_[static_cast<std::size_t>(bar_)];
    std::string label = MenuLabel(menu_->Popups()[static_cast<std::size_t>(bar_)].text);
    dc.FillRect(title, kColorHighlight);
    dc.SetTextColor(kColorWhite);
    dc.TextOut(title.left + (title.Width() - font_.TextWidth(label)) / 2, title.top + 1, label);
  }
  for (const Level& l : levels_) {
    const Rect& r = l.layout.rect;
    // The shadow is two strips, below and to the right, set off by kMenuShadow so that it starts
    // past the box's corners.
    dc.FillRect({r.left + kMenuShadow, r.bottom, r.right + kMenuShadow, r.bottom + kMenuShadow},
                kColorShadow);
    dc.FillRect({r.right, r.top + kMenuShadow, r.right + kMenuShadow, r.bottom}, kColorShadow);
    dc.FillRect(r, kColorBlack);
    // Filling one pixel inside the black box leaves its edge as the border.
    dc.FillRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, kColorMenu);
    for (std::size_t i = 0; i < l.items->size(); ++i) {
      const MenuItem& item = (*l.items)[i];
      const Rect& ir = l.layout.itemRects[i];
      if (item.separator) {
        dc.FillRect({ir.left, ir.top + ir.Height() / 2, ir.right, ir.top + ir.Height() / 2 + 1}, kColorBlack);
        continue;
      }
      bool selected = static_cast<int>(i) == l.selected;
      if (selected) dc.FillRect(ir, kColorHighlight);
      // Grey wins over the selection, so a selected greyed item has the highlight but keeps its
      // grey text.
      Rgb ink = !item.enabled ? kColorShadow : (selected ? kColorWhite : kColorBlack);
      dc.SetTextColor(ink);
      // The 15 pixels on either side must fit in the margins of 16 that the layout sets aside.
      dc.TextOut(ir.left + 15, ir.top + 1, MenuLabel(item.text));
      std::string shortcut = MenuShortcut(item.text);
      if (!shortcut.empty()) dc.TextOut(ir.right - 15 - font_.TextWidth(shortcut), ir.top + 1, shortcut);
      if (item.IsPopup()) {
        // A small triangle pointing right marks a sub-popup.
        int x = ir.right - 11;
        int cy = ir.top + ir.Height() / 2;
        // Four columns, each two pixels shorter than the last: 7, 5, 3 and 1 high, centred on cy.
        for (int c = 0; c < 4; ++c) dc.FillRect({x + c, cy - 3 + c, x + c + 1, cy + 4 - c}, ink);
      }
    }
  }
}
