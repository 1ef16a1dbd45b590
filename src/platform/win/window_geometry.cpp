#include "platform/win/window_geometry.h"

#include "platform/gfx/font.h"
#include "platform/win/menu_layout.h"
#include "platform/win/window.h"

FrameLayout FrameLayoutOf(const TWindow& window) {
  Rect r = window.WindowRect();
  return LayoutFrame(window.Style(), r.Width(), r.Height(), window.GetMenu() != nullptr);
}

std::vector<Rect> MenuBarTitlesOnScreen(const TWindow& window) {
  Rect r = window.WindowRect();
  Rect bar = FrameLayoutOf(window).menuBar.Offset(r.left, r.top);
  return LayoutMenuBar(*window.GetMenu(), bar, Font::System());
}
