#include "platform/win/window_stack.h"

#include <algorithm>

#include "platform/win/button.h"
#include "platform/win/compositor.h"
#include "platform/win/dialog.h"
#include "platform/win/window_tree.h"

namespace {

// The parts of `a` that `b` does not cover.
std::vector<Rect> Subtract(const Rect& a, const Rect& b) {
  Rect i = a.Intersect(b);
  if (i.Empty()) return {a};
  std::vector<Rect> out;
  if (a.top < i.top) out.push_back({a.left, a.top, a.right, i.top});
  if (i.bottom < a.bottom) out.push_back({a.left, i.bottom, a.right, a.bottom});
  if (a.left < i.left) out.push_back({a.left, i.top, i.left, i.bottom});
  if (i.right < a.right) out.push_back({i.right, i.top, a.right, i.bottom});
  return out;
}

}  // namespace

TWindow& WindowStack::Adopt(std::unique_ptr<TWindow> window) {
  TWindow& w = *window;
  owned_.push_back(std::move(window));
  return w;
}

void WindowStack::Show(TWindow& window) {
  zOrder_.push_back(&window);
}

void WindowStack::ShowModal(TDialog& dialog) {
  zOrder_.push_back(&dialog);
  dialogs_.push_back(&dialog);
}

void WindowStack::EndModal(TDialog& dialog) {
  std::erase(dialogs_, &dialog);
}

void WindowStack::Bury(TWindow& window) {
  std::size_t index = ZIndex(window);
  if (index < zOrder_.size()) {
    bool shown = !IsHidden(window);
    Rect area = window.WindowRect();
    zOrder_.erase(zOrder_.begin() + static_cast<std::ptrdiff_t>(index));
    if (shown) InvalidateBelow(index, area);
  }
  if (active_ == nullptr) ActivateTopmost();
  if (focus_ == nullptr && active_ != nullptr) SetFocus(active_);

  if (&window == main_) main_ = nullptr;
  auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& w) { return w.get() == &window; });
  if (it != owned_.end()) {
    graveyard_.push_back(std::move(*it));
    owned_.erase(it);
  }
  compositor_.MarkScreenDirty();
}

void WindowStack::FreeBuried() {
  if (!dialogs_.empty()) return;
  graveyard_.clear();
}

std::vector<TWindow*> WindowStack::OwnedPopups(const TWindow& owner) const {
  std::vector<TWindow*> owned;
  for (const auto& w : owned_)
    if (w->Parent() == &owner && w->IsCreated()) owned.push_back(w.get());
  for (TDialog* d : dialogs_)
    if (d->Parent() == &owner && d->IsCreated()) owned.push_back(d);
  return owned;
}

TDialog* WindowStack::CurrentDialog() const {
  for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it)
    if ((*it)->IsCreated()) return *it;
  return nullptr;
}

void WindowStack::SetFocus(TWindow* window) {
  if (focus_ == window) return;
  TWindow* old = focus_;
  focus_ = window;
  // A button shows the focus with its focus rectangle.
  if (auto* b = dynamic_cast<TButton*>(old); b != nullptr && b->IsCreated()) b->Invalidate();
  if (auto* b = dynamic_cast<TButton*>(window)) b->Invalidate();
}

void WindowStack::Activate(TWindow* window) {
  if (window != nullptr) Raise(*window);
  if (active_ == window) return;
  if (active_ != nullptr) {
    active_->LayerState().frameDirty = true;
    if (focus_ != nullptr && TopLevel(*focus_) == active_) active_->LayerState().savedFocus = focus_;
  }
  active_ = window;
  if (window != nullptr) {
    window->LayerState().frameDirty = true;
    TWindow* restore = window->LayerState().savedFocus;
    SetFocus(restore != nullptr && restore->IsCreated() ? restore : window);
  } else {
    SetFocus(nullptr);
  }
  compositor_.MarkScreenDirty();
}

void WindowStack::ActivateTopmost() {
  Activate(TopmostTakingInput());
}

TWindow* WindowStack::TopmostTakingInput() const {
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it)
    if (TakesInput(**it)) return *it;
  return nullptr;
}

TWindow* WindowStack::WindowAt(Point screen) const {
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it)
    if (!IsHidden(**it) && (*it)->WindowRect().Contains(screen)) return *it;
  return nullptr;
}

void WindowStack::Forget(const TWindow& window) {
  if (focus_ == &window) focus_ = nullptr;
  if (active_ == &window) active_ = nullptr;
}

void WindowStack::MoveWindowTo(TWindow& window, Point topLeft) {
  Rect old = window.WindowRect();
  if (old.left == topLeft.x && old.top == topLeft.y) return;
  window.SetPosition(topLeft.x, topLeft.y);
  std::size_t index = ZIndex(window);
  for (const Rect& r : Subtract(old, window.WindowRect())) InvalidateBelow(index, r);
}

void WindowStack::SetMinimized(TWindow& window, bool minimized) {
  WindowState& s = window.LayerState();
  if (s.minimized == minimized) return;
  if (minimized && !(window.Style() & kStyleMinimizeBox)) return;
  s.minimized = minimized;
  if (minimized) {
    if (active_ != nullptr && IsHidden(*active_)) ActivateTopmost();
  } else {
    Activate(&window);
  }
  compositor_.MarkScreenDirty();
}

void WindowStack::Raise(TWindow& window) {
  // The window goes to the top, and the pop-ups it owns stay above it.
  std::vector<TWindow*> below;
  std::vector<TWindow*> owned;
  for (TWindow* w : zOrder_) {
    if (w == &window) continue;
    (IsOwnedBy(*w, window) ? owned : below).push_back(w);
  }
  if (std::find(zOrder_.begin(), zOrder_.end(), &window) == zOrder_.end()) return;
  below.push_back(&window);
  below.insert(below.end(), owned.begin(), owned.end());
  if (below != zOrder_) {
    zOrder_ = std::move(below);
    compositor_.MarkScreenDirty();
  }
}

std::size_t WindowStack::ZIndex(const TWindow& window) const {
  auto it = std::find(zOrder_.begin(), zOrder_.end(), &window);
  return static_cast<std::size_t>(it - zOrder_.begin());
}

void WindowStack::InvalidateBelow(std::size_t index, const Rect& screenArea) {
  for (std::size_t i = 0; i < index && i < zOrder_.size(); ++i) {
    TWindow& w = *zOrder_[i];
    if (IsHidden(w)) continue;
    Rect client = w.ClientScreenRect();
    Rect r = screenArea.Intersect(client);
    if (!r.Empty()) w.InvalidateRect(r.Offset(-client.left, -client.top), true);
  }
  compositor_.MarkScreenDirty();
}
