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
// Pixel rules (they hold for every primitive):
// - Lines. The thin path of a line from A to B is one pixel per step along the
//   major axis (the axis of the larger difference; x when they are equal),
//   starting at A and stopping before B: B itself is never set, so a line from
//   a point to itself draws nothing and (x,355)-(x,356) sets only (x,355). The
//   minor coordinate of each step is the exact one rounded to nearest, halves
//   toward A.
// - Wide pens (width w > 1) widen each pixel of the thin path across the minor
//   axis, centred: offsets -(w/2) .. (w-1)/2, so an even width puts its extra
//   pixel above (x-major lines) or to the left (y-major lines). Width 3 on
//   (x,355)-(x,356) is the stub x-1..x+1 at y 355. No caps, no joins.
// - Dotted pens: the thin path alternates one pixel on, one off, starting on
//   at A and restarting at every LineTo. The gaps are painted in the
//   background colour when the background mode is opaque and left untouched
//   when transparent. A dotted pen wider than 1 draws solid.
// - Rectangle(l,t,r,b): right and bottom are excluded, so the thin outline is
//   the pixels x = l and x = r-1, y = t and y = b-1. A wide pen widens each
//   edge of that outline across it, centred as for lines, with full square
//   corners. The brush fills l+1..r-2 by t+1..b-2 first and the outline is
//   drawn over it; a null brush leaves the inside alone. The outline is always
//   solid. Box (1,1)-(637,439) width 3: outline x 0..2 and 635..637, y 0..2 and
//   437..439; inside x 3..634, y 3..436. The corners may come in either
//   order; a rectangle whose corners share an x or a y draws nothing.
// - Text: each character is a cell of the glyph's advance by the font height
//   with its top-left corner at the pen point; with an opaque background the
//   whole cell is filled with the background colour, then the glyph's ink is
//   drawn in the text colour. Cells follow each other without gaps. TextOut
//   does not move the current position.
// - CopyBitmap copies every source pixel unchanged; FillRect excludes right
//   and bottom.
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

  // Narrows the clip to r (context coordinates) as well; the window layer's
  // paint uses it so that only the invalid rectangle changes.
  void IntersectClip(const Rect& r) { clip_ = clip_.Intersect(r.Offset(area_.left, area_.top)); }

  const Font& GetFont() const { return *font_; }
  Bitmap& Target() { return *target_; }
  const Rect& Area() const { return area_; }

 private:
  void DrawLine(Point from, Point to);
  // Fills [x0,x1] by [y0,y1] inclusive, in context coordinates, clipped.
  void FillInclusive(int x0, int y0, int x1, int y1, Rgb c);

  Bitmap* target_;
  Rect area_;
  Rect clip_;  // area_ within the bitmap, in bitmap coordinates
  const Font* font_;
  Pen pen_{};
  Brush brush_{};
  Rgb textColor_{0, 0, 0};
  Rgb backgroundColor_{255, 255, 255};
  BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
  Point position_{};
};
