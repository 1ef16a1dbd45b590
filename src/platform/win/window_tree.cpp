#include "platform/win/window_tree.h"

#include "platform/win/window.h"

bool IsOwnedBy(const TWindow& window, const TWindow& owner) {
  for (const TWindow* p = window.Parent(); p != nullptr; p = p->Parent())
    if (p == &owner) return true;
  return false;
}

bool IsHidden(const TWindow& window) {
  for (const TWindow* p = &window; p != nullptr; p = p->Parent())
    if (p->IsMinimized()) return true;
  return false;
}

bool TakesInput(const TWindow& window) {
  return window.IsCreated() && window.IsEnabled() && !IsHidden(window);
}

TWindow* TopLevel(TWindow& window) {
  return (window.Style() & kStyleChild) ? window.Parent() : &window;
}
