#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/gfx/bitmap.h"
#include "platform/win/screen_size.h"

class MenuTracker;
class TWindow;

// Keeps the pixels: each window's backing bitmap (frame and client area),
// painted when told to; the screen composed from them when asked for (the
// desktop, the icons of minimized windows along the bottom, the shown windows
// in the order the caller gives with their push buttons above the client
// area, an open menu on top); whether the screen changed since it was
// composed and since it was presented; the registered bitmaps. It keeps no
// window order and decides neither what to paint next nor where input goes.
class Compositor {
 public:
  // A newly made window's backing bitmap, in its background colour; its frame
  // is drawn by the first paint.
  void CreateBacking(TWindow& window);
  void MarkScreenDirty() {
    screenDirty_ = true;
    presentNeeded_ = true;
  }

  // Paints the window's invalid part, erased first if asked; a pop-up's frame
  // is brought up to date before.
  void PaintWindow(TWindow& window, bool active);
  // Draws a pop-up's frame again if it or its menu changed since.
  void RefreshFrame(TWindow& window, bool active);

  // Brings the frames of `zOrder` (bottom to top) up to date.
  void RefreshFrames(const std::vector<TWindow*>& zOrder, const TWindow* active);
  // Brings the frames up to date, then composes the screen if anything changed.
  void Compose(const std::vector<TWindow*>& zOrder, const TWindow* active, const MenuTracker& menus);
  // Hands `screen` to `backend` if the screen changed since the last time.
  void PresentIfChanged(Backend& backend, ScreenSource& screen);
  const Bitmap& Screen() const { return screen_; }
  // A window's client area as shown (its buttons included, other windows
  // not), read a row at a time where it lies.
  class ClientRows {
   public:
    int Width() const { return client_.Width(); }
    int Height() const { return client_.Height(); }
    // Row y, top first: straight from the window's backing bitmap, or put
    // together in a scratch row where a shown button crosses it. Valid until
    // the next call.
    std::span<const Rgb> Row(int y);

   private:
    friend class Compositor;
    explicit ClientRows(const TWindow& window);
    const TWindow* window_;
    Rect client_;  // in the backing bitmap
    std::vector<Rgb> scratch_;
  };
  // The frame is brought up to date first, as a paint would.
  ClientRows ClientRowsOf(const TWindow& window, bool active);
  // The same, copied into a bitmap of its own.
  Bitmap ClientPixels(const TWindow& window, bool active);

  // Where the icon of the `slot`th minimized window stands on the screen.
  static Rect IconSlot(int slot);

  // Bitmaps by name (without regard to case).
  void RegisterBitmap(std::string_view name, Bitmap bitmap);
  const Bitmap* FindBitmap(std::string_view name) const;
  // The registered bitmap shown for a minimized window (none: a plain box).
  void SetWindowIcon(std::string_view bitmapName) { iconName_ = bitmapName; }
  void SetDesktopColor(Rgb color);

 private:
  void DrawIcon(const TWindow& window, int slot);

  std::map<std::string, Bitmap, std::less<>> bitmaps_;  // keyed by upper-case name
  std::string iconName_;
  Rgb desktop_{0, 128, 128};
  Bitmap screen_;  // allocated by the first compose
  bool screenDirty_ = true;
  bool presentNeeded_ = true;
};
