#pragma once

#include <string_view>

#include "platform/gfx/bitmap.h"

class Font;

enum class PenStyle { Solid, Dotted };

struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Rgb color{};
  bool operator==(const Pen&) const = default;
};

// A solid brush, or none (outline only).
struct Brush {
  bool null = true;
  Rgb color{};
  bool operator==(const Brush&) const = default;
};

enum class BackgroundMode { Transparent, Opaque };

// Draws into a rectangle of a bitmap: coordinates are relative to `area`'s
// top-left corner and everything outside `area` (and outside the bitmap) is
// clipped. A fresh context has a black 1-pixel solid pen, no brush, black text,
// a white opaque background and the current position (0,0).
//
// The pixel rules are written down once, here, and hold for every primitive;
// see the comments of each operation. (Filled in by the graphics layer.)
class DeviceContext {
 public:
  DeviceContext(Bitmap& target, Rect area, const Font& font);

  // Select returns what was selected before, so it can be put back.
  Pen SelectPen(const Pen& pen);
  Brush SelectBrush(const Brush& brush);
  const Pen& CurrentPen() const { return pen_; }
  const Brush& CurrentBrush() const { return brush_; }

  void SetTextColor(Rgb c) { textColor_ = c; }
  Rgb TextColor() const { return textColor_; }
  void SetBackgroundColor(Rgb c) { backgroundColor_ = c; }
  Rgb BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundMode(BackgroundMode m) { backgroundMode_ = m; }
  BackgroundMode GetBackgroundMode() const { return backgroundMode_; }

  void MoveTo(int x, int y) { position_ = {x, y}; }
  Point CurrentPosition() const { return position_; }
  // Line from the current position to (x,y) with the current pen; the end
  // pixel is not set; the current position becomes (x,y).
  void LineTo(int x, int y);
  // Outline with the current pen (centred on the edges), inside filled with
  // the current brush.
  void Rectangle(int left, int top, int right, int bottom);
  // Text with its first character cell's top-left corner at (x,y), in the
  // text colour; with an opaque background every cell is filled first.
  void TextOut(int x, int y, std::string_view text);
  // Plain copy of the whole bitmap with its top-left corner at (x,y).
  void CopyBitmap(int x, int y, const Bitmap& source);
  // Fills r (right and bottom excluded) with a colour; used by the window layer.
  void FillRect(const Rect& r, Rgb color);

  const Font& GetFont() const { return *font_; }
  Bitmap& Target() { return *target_; }
  const Rect& Area() const { return area_; }

 private:
  void Plot(int x, int y, Rgb c);

  Bitmap* target_;
  Rect area_;
  const Font* font_;
  Pen pen_{};
  Brush brush_{};
  Rgb textColor_{0, 0, 0};
  Rgb backgroundColor_{255, 255, 255};
  BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
  Point position_{};
};
