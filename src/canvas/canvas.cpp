#include "canvas/canvas.h"

#include <algorithm>

#include "platform/gfx/font.h"

namespace {

// The text as the log records it: figure spaces become the plain spaces they look like.
std::string AsLogged(std::string_view text) {
  std::string logged(text);
  std::replace(logged.begin(), logged.end(), kFigureSpace, ' ');
  return logged;
}

}  // namespace

Canvas::Canvas(DeviceContext& dc, CanvasKind kind, std::string_view windowCaption, DrawLog* log)
    : dc_(dc), log_(log) {
  dc_.SetBackgroundColor(Colour::kLightGrey);
  dc_.SetBackgroundMode(BackgroundMode::Opaque);
  if (log_ != nullptr) log_->Append(OpenOp{std::string(windowCaption), kind});
}

void Canvas::LogLine(Point from, Point to, PenStyle style, int width, Rgb colour) {
  if (log_ != nullptr) log_->Append(LineOp{from.x, from.y, to.x, to.y, style, width, colour});
}

void Canvas::Line(int x1, int y1, int x2, int y2, PenStyle style, int width, Rgb colour) {
  Segment stroke{{x1, y1}, {x2, y2}};
  Strokes({&stroke, 1}, style, width, colour);
}

void Canvas::Polyline(std::span<const Point> points, PenStyle style, int width, Rgb colour) {
  if (points.empty()) return;
  Pen old = dc_.SelectPen({style, width, colour});
  dc_.MoveTo(points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) {
    dc_.LineTo(points[i].x, points[i].y);
    LogLine(points[i - 1], points[i], style, width, colour);
  }
  dc_.SelectPen(old);
}

void Canvas::Strokes(std::span<const Segment> segments, PenStyle style, int width, Rgb colour) {
  Pen old = dc_.SelectPen({style, width, colour});
  for (const Segment& s : segments) {
    dc_.MoveTo(s.from.x, s.from.y);
    dc_.LineTo(s.to.x, s.to.y);
    LogLine(s.from, s.to, style, width, colour);
  }
  dc_.SelectPen(old);
}

void Canvas::Box(int left, int top, int right, int bottom, int width, Rgb colour) {
  Pen oldPen = dc_.SelectPen({PenStyle::Solid, width, colour});
  Brush oldBrush = dc_.SelectBrush({false, Colour::kLightGrey});
  dc_.Rectangle(left, top, right, bottom);
  dc_.SelectBrush(oldBrush);
  dc_.SelectPen(oldPen);
  if (log_ != nullptr) log_->Append(BoxOp{left, top, right, bottom, width, colour});
}

void Canvas::Frame(int left, int top, int right, int bottom, int width, Rgb colour) {
  Pen old = dc_.SelectPen({PenStyle::Solid, width, colour});
  dc_.MoveTo(left, top);
  dc_.LineTo(right, top);
  dc_.LineTo(right, bottom);
  dc_.LineTo(left, bottom);
  dc_.LineTo(left, top);
  dc_.SelectPen(old);
  if (log_ != nullptr) log_->Append(FrameOp{left, top, right, bottom, width, colour});
}

void Canvas::TextColor(Rgb colour) {
  dc_.SetTextColor(colour);
  if (log_ != nullptr) log_->Append(TextColorOp{colour});
}

void Canvas::Text(int x, int y, std::string_view text, int count) {
  std::string_view drawn =
      text.substr(0, static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(text.size()))));
  dc_.TextOut(x, y, drawn);
  if (log_ != nullptr) log_->Append(TextOp{x, y, AsLogged(drawn), dc_.TextColor()});
}

void Canvas::TextInField(int x, int y, std::string_view text, int fieldRight) {
  Text(x, y, text);
  const Font& font = dc_.GetFont();
  const int textRight = x + font.TextWidth(text);
  if (textRight < fieldRight)
    dc_.FillRect({textRight, y, fieldRight, y + font.Height()}, dc_.BackgroundColor());
}

void Canvas::Blit(int x, int y, const Bitmap& bitmap) {
  dc_.CopyBitmap(x, y, bitmap);
  if (log_ != nullptr) log_->Append(BlitOp{x, y, bitmap.Width(), bitmap.Height()});
}
