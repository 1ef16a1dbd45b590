#include "platform/win/compositor.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/gfx/font.h"
#include "platform/win/button.h"
#include "platform/win/menu_tracker.h"
#include "platform/win/nonclient.h"
#include "platform/win/screen_size.h"
#include "platform/win/system_colors.h"
#include "platform/win/window.h"
#include "platform/win/window_geometry.h"
#include "platform/win/window_tree.h"

namespace {

// A minimized window is an icon in a slot along the bottom of the desktop.
constexpr int kIconSlotWidth = 80;
constexpr int kIconSize = 32;
constexpr int kIconTop = kScreenHeight - 60;

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Copies `src` with its top-left corner at `at` into `dst`, inside `clip` only.
void CopyClipped(Bitmap& dst, const Bitmap& src, Point at, const Rect& clip) {
  Rect r = Rect{at.x, at.y, at.x + src.Width(), at.y + src.Height()}.Intersect(clip).Intersect(
      {0, 0, dst.Width(), dst.Height()});
  if (r.Empty()) return;
  for (int y = r.top; y < r.bottom; ++y) {
    const Rgb* from =
        src.Pixels().data() + static_cast<std::size_t>(y - at.y) * src.Width() + (r.left - at.x);
    Rgb* to = dst.Pixels().data() + static_cast<std::size_t>(y) * dst.Width() + r.left;
    std::memcpy(to, from, sizeof(Rgb) * static_cast<std::size_t>(r.Width()));
  }
}

bool IsShownButton(const TWindow& button) {
  return button.IsCreated() && (button.Style() & kStyleVisible);
}

}  // namespace

void Compositor::CreateBacking(TWindow& window) {
  WindowState& s = window.LayerState();
  Rect r = window.WindowRect();
  s.pixels = Bitmap(r.Width(), r.Height(), window.Background());
  s.clientBlank = true;
  s.blankColor = window.Background();
  s.frameDirty = true;
  s.invalid = {};
}

void Compositor::PaintWindow(TWindow& window, bool active) {
  WindowState& s = window.LayerState();
  bool child = (window.Style() & kStyleChild) != 0;
  if (!child) RefreshFrame(window, active);
  Rect invalid = s.invalid;
  bool erase = s.eraseInvalid;
  s.invalid = {};
  s.eraseInvalid = false;
  Rect area = child ? Rect{0, 0, s.pixels.Width(), s.pixels.Height()} : FrameLayoutOf(window).client;
  DeviceContext dc(s.pixels, area, Font::System());
  // The first paint's erase of a backing made in the window's background
  // colour would change no pixel (the frame lies around the client area):
  // skipped, it saves writing the whole window a second time as it opens.
  const bool blank = s.clientBlank && s.blankColor == window.Background();
  s.clientBlank = false;
  if (erase && !blank) dc.FillRect(invalid, window.Background());
  dc.IntersectClip(invalid);
  window.Paint(dc, invalid);
  MarkScreenDirty();
}

void Compositor::RefreshFrame(TWindow& window, bool active) {
  WindowState& s = window.LayerState();
  const Menu* menu = window.GetMenu();
  unsigned revision = menu != nullptr ? menu->Revision() : 0;
  if (!s.frameDirty && s.menuRevision == revision) return;
  s.frameDirty = false;
  s.menuRevision = revision;
  DrawFrame(s.pixels, FrameLayoutOf(window), window.Style(), window.Caption(), menu, active, Font::System());
  MarkScreenDirty();
}

void Compositor::RefreshFrames(const std::vector<TWindow*>& zOrder, const TWindow* active) {
  for (TWindow* w : zOrder) RefreshFrame(*w, w == active);
}

void Compositor::Compose(const std::vector<TWindow*>& zOrder, const TWindow* active,
                         const MenuTracker& menus) {
  RefreshFrames(zOrder, active);
  if (!screenDirty_) return;
  screenDirty_ = false;
  if (screen_.Pixels().empty()) {
    screen_ = Bitmap(kScreenWidth, kScreenHeight, desktop_);
  } else {
    screen_.Pixels().Fill(desktop_);
  }
  Rect all{0, 0, kScreenWidth, kScreenHeight};
  int slot = 0;
  for (const TWindow* w : zOrder) {
    if (w->IsMinimized()) DrawIcon(*w, slot++);
    if (IsHidden(*w)) continue;
    Rect r = w->WindowRect();
    CopyClipped(screen_, w->LayerState().pixels, {r.left, r.top}, all);
    Rect client = w->ClientScreenRect();
    for (const auto& b : w->Buttons()) {
      if (!IsShownButton(*b)) continue;
      Rect br = b->WindowRect();
      CopyClipped(screen_, b->LayerState().pixels, {br.left, br.top}, client);
    }
  }
  menus.Draw(screen_);
}

void Compositor::PresentIfChanged(Backend& backend, ScreenSource& screen) {
  if (!presentNeeded_) return;
  presentNeeded_ = false;
  backend.Present(screen);
}

Compositor::ClientRows::ClientRows(const TWindow& window)
    : window_(&window), client_(FrameLayoutOf(window).client) {}

std::span<const Rgb> Compositor::ClientRows::Row(int y) {
  const Bitmap& backing = window_->LayerState().pixels;
  const auto width = static_cast<std::size_t>(client_.Width());
  std::span<const Rgb> own = std::span<const Rgb>(backing.Pixels())
                                 .subspan(static_cast<std::size_t>(client_.top + y) * backing.Width() +
                                              static_cast<std::size_t>(client_.left),
                                          width);
  bool crossed = false;
  for (const auto& b : window_->Buttons()) {
    if (!IsShownButton(*b)) continue;
    const Bitmap& face = b->LayerState().pixels;
    const Point at{b->OwnerRect().left, b->OwnerRect().top};
    const int from = std::max(at.x, 0);
    const int to = std::min(at.x + face.Width(), client_.Width());
    if (y < at.y || y >= at.y + face.Height() || from >= to) continue;
    if (!crossed) {
      scratch_.assign(own.begin(), own.end());
      crossed = true;
    }
    const Rgb* source =
        face.Pixels().data() + static_cast<std::size_t>(y - at.y) * face.Width() + (from - at.x);
    std::copy(source, source + (to - from), scratch_.begin() + from);
  }
  return crossed ? std::span<const Rgb>(scratch_) : own;
}

Compositor::ClientRows Compositor::ClientRowsOf(const TWindow& window, bool active) {
  // The frame is only the window's look kept current, as a paint would.
  if (!(window.Style() & kStyleChild)) RefreshFrame(const_cast<TWindow&>(window), active);
  return ClientRows(window);
}

Bitmap Compositor::ClientPixels(const TWindow& window, bool active) {
  ClientRows rows = ClientRowsOf(window, active);
  Bitmap out(rows.Width(), rows.Height());
  for (int y = 0; y < rows.Height(); ++y) {
    std::span<const Rgb> row = rows.Row(y);
    std::copy(row.begin(), row.end(), out.Pixels().begin() + static_cast<std::ptrdiff_t>(y) * rows.Width());
  }
  return out;
}

Rect Compositor::IconSlot(int slot) {
  int x = 8 + slot * kIconSlotWidth;
  return {x, kIconTop, x + kIconSlotWidth, kScreenHeight - 4};
}

void Compositor::DrawIcon(const TWindow& window, int slot) {
  const Font& font = Font::System();
  Rect r = IconSlot(slot);
  DeviceContext dc(screen_, {0, 0, kScreenWidth, kScreenHeight}, font);
  int x = r.left + (r.Width() - kIconSize) / 2;
  if (const Bitmap* icon = FindBitmap(iconName_)) {
    dc.CopyBitmap(x, r.top, *icon);
  } else {
    dc.FillRect({x, r.top, x + kIconSize, r.top + kIconSize}, kColorBlack);
    dc.FillRect({x + 1, r.top + 1, x + kIconSize - 1, r.top + kIconSize - 1}, kColorWhite);
  }
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  dc.SetTextColor(kColorWhite);
  // Centred under the icon, but kept on the screen: a long title next to the
  // screen's edge would otherwise lose its first letters.
  int tw = font.TextWidth(window.Caption());
  int tx = std::max(2, std::min(r.left + (r.Width() - tw) / 2, kScreenWidth - 2 - tw));
  dc.TextOut(tx, r.top + kIconSize + 2, window.Caption());
}

void Compositor::RegisterBitmap(std::string_view name, Bitmap bitmap) {
  bitmaps_[Upper(name)] = std::move(bitmap);
  MarkScreenDirty();
}

const Bitmap* Compositor::FindBitmap(std::string_view name) const {
  auto it = bitmaps_.find(Upper(name));
  return it == bitmaps_.end() ? nullptr : &it->second;
}

void Compositor::SetDesktopColor(Rgb color) {
  desktop_ = color;
  MarkScreenDirty();
}
