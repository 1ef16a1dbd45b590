#pragma once

#include <span>
#include <string>
#include <string_view>

#include "canvas/draw_log.h"
#include "canvas/palette.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context.h"

struct Segment {
  Point from;
  Point to;
};

// The drawing toolkit of every picture. It owns nothing: each operation makes
// its pen or brush, uses it and puts the device context's previous one back.
// When a DrawLog is given, every operation is recorded in drawing order.
class Canvas {
 public:
  // Opening sets the text background to light grey (opaque); the text colour
  // stays the device context's until the first TextColor.
  Canvas(DeviceContext& dc, CanvasKind kind, std::string_view windowCaption, DrawLog* log = nullptr);

  void Line(int x1, int y1, int x2, int y2, PenStyle style, int width, Rgb colour);
  void Box(int left, int top, int right, int bottom, int width, Rgb colour);
  void Frame(int left, int top, int right, int bottom, int width, Rgb colour);
  void TextColor(Rgb colour);
  // Draws the first `count` characters of `text`.
  void Text(int x, int y, std::string_view text, int count);
  void Text(int x, int y, std::string_view text) { Text(x, y, text, static_cast<int>(text.size())); }
  // A text redrawn in place over a predecessor that may have reached further
  // right: drawn whole, and its text row filled with the background on to
  // fieldRight (exclusive), so no ink of an earlier text is left in the field.
  // Logged as the plain Text it draws.
  void TextInField(int x, int y, std::string_view text, int fieldRight);
  void Blit(int x, int y, const Bitmap& bitmap);

  // A run of strokes drawn with one pen made for the run (logged as one Line
  // per stroke): a polyline through `points`, or separate segments.
  void Polyline(std::span<const Point> points, PenStyle style, int width, Rgb colour);
  void Strokes(std::span<const Segment> segments, PenStyle style, int width, Rgb colour);

  DeviceContext& Context() { return dc_; }

 private:
  void LogLine(Point from, Point to, PenStyle style, int width, Rgb colour);

  DeviceContext& dc_;
  DrawLog* log_;
};

// `value` right-aligned in a field of `width` characters, padded on the left
// with kFigureSpace blanks (as wide as a digit; logged as plain spaces).
std::string NumberField(long value, int width);
