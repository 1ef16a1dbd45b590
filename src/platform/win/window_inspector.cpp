#include "platform/win/window_inspector.h"

#include "platform/gfx/font.h"
#include "platform/win/button.h"
#include "platform/win/dialog.h"
#include "platform/win/menu_layout.h"
#include "platform/win/menu_tracker.h"
#include "platform/win/screen_size.h"
#include "platform/win/window_geometry.h"
#include "platform/win/window_stack.h"

std::vector<WindowInfo> WindowInspector::Windows() const {
  std::vector<WindowInfo> out;
  for (const TWindow* w : stack_.ZOrder()) {
    if (dynamic_cast<const TDialog*>(w) != nullptr) continue;
    WindowInfo info;
    // The analyzer takes the failed cast above for a null w; the stack holds no null.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    info.caption = w->Caption();
    info.type = w->TypeName();
    info.rect = w->WindowRect();
    info.client = w->ClientScreenRect();
    info.active = w == stack_.Active();
    info.enabled = w->IsEnabled();
    info.minimized = w->IsMinimized();
    for (const auto& b : w->Buttons()) {
      if (b->IsCreated())
        info.buttons.push_back({b->Id(), b->Text(), b->OwnerRect(), stack_.Focus() == b.get()});
    }
    if (const Menu* m = w->GetMenu()) info.menu = m->Popups();
    out.push_back(std::move(info));
  }
  return out;
}

std::optional<DialogInfo> WindowInspector::OpenDialog() const {
  const TDialog* d = stack_.CurrentDialog();
  if (d == nullptr) return std::nullopt;
  return DialogInfo{d->Caption(), d->Texts(), d->WindowRect()};
}

bool WindowInspector::MenuOpen() const {
  return menus_.IsOpen();
}

std::optional<Rect> WindowInspector::MenuBarItemRect(const TWindow& window, int popup) const {
  if (window.GetMenu() == nullptr) return std::nullopt;
  std::vector<Rect> titles = MenuBarTitlesOnScreen(window);
  if (popup < 0 || popup >= static_cast<int>(titles.size())) return std::nullopt;
  return titles[static_cast<std::size_t>(popup)];
}

std::optional<Rect> WindowInspector::MenuItemRect(const TWindow& window, int popup,
                                                  const std::vector<int>& path) const {
  std::optional<Rect> title = MenuBarItemRect(window, popup);
  if (!title || path.empty()) return std::nullopt;
  const Font& font = Font::System();
  const std::vector<MenuItem>* items = &window.GetMenu()->Popups()[static_cast<std::size_t>(popup)].items;
  PopupLayout layout = LayoutPopup(*items, {title->left, title->bottom}, font, kScreenWidth, kScreenHeight);
  for (std::size_t k = 0; k < path.size(); ++k) {
    int i = path[k];
    if (i < 0 || i >= static_cast<int>(items->size())) return std::nullopt;
    if (k + 1 == path.size()) return layout.itemRects[static_cast<std::size_t>(i)];
    const MenuItem& item = (*items)[static_cast<std::size_t>(i)];
    layout = LayoutSubPopup(item.items, layout, i, font, kScreenWidth, kScreenHeight);
    items = &item.items;
  }
  return std::nullopt;
}
