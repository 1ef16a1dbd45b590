#include "canvas/canvas.h"

#include <algorithm>
#include <cstdio>

#include "platform/gfx/font.h"

namespace {

std::string RgbJson(Rgb c) {
  return "[" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "]";
}

// Code page 1252 at 0x80..0x9f; the five bytes it leaves unassigned keep their own value.
constexpr char32_t kCp1252High[32] = {0x20ac, 0x81,   0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
                                      0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8d,   0x017d, 0x8f,
                                      0x90,   0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
                                      0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x9d,   0x017e, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x800) {
    out += static_cast<char>(0xc0 | (cp >> 6));
  } else {
    out += static_cast<char>(0xe0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
  }
  out += static_cast<char>(0x80 | (cp & 0x3f));
}

// A JSON string literal of code page 1252 text, written as UTF-8; figure spaces are written as the plain
// spaces they look like.
std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (ch == kFigureSpace) {
      out += ' ';
    } else if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch == '\r') {
      out += "\\r";
    } else if (ch == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else if (c >= 0x80) {
      AppendUtf8(out, c < 0xa0 ? kCp1252High[c - 0x80] : c);
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string RectJson(const char* op, int left, int top, int right, int bottom, int width, Rgb colour) {
  return std::string("{\"op\":\"") + op + "\",\"left\":" + std::to_string(left) +
         ",\"top\":" + std::to_string(top) + ",\"right\":" + std::to_string(right) +
         ",\"bottom\":" + std::to_string(bottom) + ",\"width\":" + std::to_string(width) +
         ",\"rgb\":" + RgbJson(colour) + "}";
}

}  // namespace

Canvas::Canvas(DeviceContext& dc, CanvasKind kind, std::string_view windowCaption, DrawLog* log)
    : dc_(dc), log_(log) {
  dc_.SetBackgroundColor(Colour::kLightGrey);
  dc_.SetBackgroundMode(BackgroundMode::Opaque);
  if (log_ != nullptr) {
    log_->Append("{\"op\":\"open\",\"win\":" + JsonString(windowCaption) + ",\"kind\":\"" +
                 (kind == CanvasKind::Paint ? "paint" : "redraw") + "\"}");
  }
}

void Canvas::LogLine(Point from, Point to, PenStyle style, int width, Rgb colour) {
  if (log_ == nullptr) return;
  log_->Append("{\"op\":\"Line\",\"x1\":" + std::to_string(from.x) + ",\"y1\":" + std::to_string(from.y) +
               ",\"x2\":" + std::to_string(to.x) + ",\"y2\":" + std::to_string(to.y) + ",\"style\":\"" +
               (style == PenStyle::Dotted ? "dotted" : "solid") + "\",\"width\":" + std::to_string(width) +
               ",\"rgb\":" + RgbJson(colour) + "}");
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
  if (log_ != nullptr) log_->Append(RectJson("Box", left, top, right, bottom, width, colour));
}

void Canvas::Frame(int left, int top, int right, int bottom, int width, Rgb colour) {
  Pen old = dc_.SelectPen({PenStyle::Solid, width, colour});
  dc_.MoveTo(left, top);
  dc_.LineTo(right, top);
  dc_.LineTo(right, bottom);
  dc_.LineTo(left, bottom);
  dc_.LineTo(left, top);
  dc_.SelectPen(old);
  if (log_ != nullptr) log_->Append(RectJson("Frame", left, top, right, bottom, width, colour));
}

void Canvas::TextColor(Rgb colour) {
  dc_.SetTextColor(colour);
  if (log_ != nullptr) log_->Append("{\"op\":\"TextColor\",\"rgb\":" + RgbJson(colour) + "}");
}

void Canvas::Text(int x, int y, std::string_view text, int count) {
  std::string_view drawn =
      text.substr(0, static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(text.size()))));
  dc_.TextOut(x, y, drawn);
  if (log_ != nullptr) {
    log_->Append("{\"op\":\"Text\",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
                 ",\"text\":" + JsonString(drawn) + ",\"rgb\":" + RgbJson(dc_.TextColor()) + "}");
  }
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
  if (log_ != nullptr) {
    log_->Append("{\"op\":\"Blit\",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",\"w\":" +
                 std::to_string(bitmap.Width()) + ",\"h\":" + std::to_string(bitmap.Height()) + "}");
  }
}
