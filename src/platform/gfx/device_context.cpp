#include "platform/gfx/device_context.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/gfx/font.h"

DeviceContext::DeviceContext(Bitmap& target, Rect area, const Font& font)
    : target_(&target),
      area_(area),
      clip_(area.Intersect({0, 0, target.Width(), target.Height()})),
      font_(&font) {}

Pen DeviceContext::SelectPen(const Pen& pen) {
  return std::exchange(pen_, pen);
}

Brush DeviceContext::SelectBrush(const Brush& brush) {
  return std::exchange(brush_, brush);
}

void DeviceContext::FillInclusive(int x0, int y0, int x1, int y1, Rgb c) {
  Rect r = Rect{x0 + area_.left, y0 + area_.top, x1 + 1 + area_.left, y1 + 1 + area_.top}.Intersect(clip_);
  if (r.Empty()) return;
  Rgb* pixels = target_->Pixels().data();
  std::ptrdiff_t stride = target_->Width();
  Rgb* first = pixels + r.top * stride + r.left;
  std::fill(first, first + r.Width(), c);
  // Copying the first row is much faster than filling 3-byte pixels one by one.
  for (int y = r.top + 1; y < r.bottom; ++y) {
    std::memcpy(pixels + y * stride + r.left, first, sizeof(Rgb) * static_cast<std::size_t>(r.Width()));
  }
}

void DeviceContext::FillRect(const Rect& r, Rgb color) {
  if (r.Empty()) return;
  FillInclusive(r.left, r.top, r.right - 1, r.bottom - 1, color);
}

void DeviceContext::LineTo(int x, int y) {
  Point from = position_;
  position_ = {x, y};
  DrawLine(from, position_);
}

void DeviceContext::DrawLine(Point from, Point to) {
  int dx = to.x - from.x;
  int dy = to.y - from.y;
  int adx = std::abs(dx);
  int ady = std::abs(dy);
  int steps = std::max(adx, ady);
  if (steps == 0) return;

  int width = std::max(pen_.width, 1);
  int lo = -(width / 2);
  int hi = (width - 1) / 2;
  // Nothing of the line can reach the clip rectangle: skip the walk.
  Rect reach{std::min(from.x, to.x) + lo + area_.left, std::min(from.y, to.y) + lo + area_.top,
             std::max(from.x, to.x) + hi + 1 + area_.left, std::max(from.y, to.y) + hi + 1 + area_.top};
  if (reach.Intersect(clip_).Empty()) return;

  bool xMajor = adx >= ady;
  int minorDelta = xMajor ? ady : adx;
  int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  bool dotted = pen_.style == PenStyle::Dotted && width == 1;
  if (!dotted && minorDelta == 0) {
    // A solid line along an axis is the band of its points: one fill. The
    // end point is not drawn, as on the walk below.
    int last = (xMajor ? from.x : from.y) + (steps - 1) * majorSign;
    int first = xMajor ? from.x : from.y;
    int lowMajor = std::min(first, last);
    int highMajor = std::max(first, last);
    if (xMajor) {
      FillInclusive(lowMajor, from.y + lo, highMajor, from.y + hi, pen_.color);
    } else {
      FillInclusive(from.x + lo, lowMajor, from.x + hi, highMajor, pen_.color);
    }
    return;
  }
  bool opaqueGaps = backgroundMode_ == BackgroundMode::Opaque;
  // The minor offset of step i is i * minorDelta / steps rounded to nearest,
  // halves toward the start: floor((2 i minorDelta + steps - 1) / (2 steps)),
  // kept incrementally as a quotient and remainder.
  int minor = 0;
  long long remainder = steps - 1;
  Rgb* pixels = target_->Pixels().data();
  std::ptrdiff_t stride = target_->Width();
  auto plot = [&](int px, int py, Rgb c) {
    int bx = px + area_.left;
    int by = py + area_.top;
    if (clip_.Contains({bx, by})) pixels[by * stride + bx] = c;
  };
  for (int i = 0; i < steps; ++i) {
    int x = from.x + (xMajor ? i * majorSign : minor * minorSign);
    int y = from.y + (xMajor ? minor * minorSign : i * majorSign);
    if (dotted) {
      if (i % 2 == 0) {
        plot(x, y, pen_.color);
      } else if (opaqueGaps) {
        plot(x, y, backgroundColor_);
      }
    } else {
      for (int o = lo; o <= hi; ++o) plot(xMajor ? x : x + o, xMajor ? y + o : y, pen_.color);
    }
    remainder += 2LL * minorDelta;
    if (remainder >= 2LL * steps) {
      remainder -= 2LL * steps;
      ++minor;
    }
  }
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  if (!brush_.null) FillInclusive(left + 1, top + 1, right - 2, bottom - 2, brush_.color);

  int width = std::max(pen_.width, 1);
  int lo = -(width / 2);
  int hi = (width - 1) / 2;
  int l = left, t = top, r = right - 1, b = bottom - 1;  // the thin outline
  FillInclusive(l + lo, t + lo, r + hi, t + hi, pen_.color);
  FillInclusive(l + lo, b + lo, r + hi, b + hi, pen_.color);
  FillInclusive(l + lo, t + lo, l + hi, b + hi, pen_.color);
  FillInclusive(r + lo, t + lo, r + hi, b + hi, pen_.color);
}

void DeviceContext::TextOut(int x, int y, std::string_view text) {
  const Font& font = *font_;
  bool opaque = backgroundMode_ == BackgroundMode::Opaque;
  Rgb* pixels = target_->Pixels().data();
  std::ptrdiff_t stride = target_->Width();
  int bx = x + area_.left;
  int by = y + area_.top;
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    int advance = font.Advance(c);
    Rect cell = Rect{bx, by, bx + advance, by + font.Height()}.Intersect(clip_);
    for (int row = cell.top; row < cell.bottom; ++row) {
      const std::uint8_t* ink = font.InkRow(c, row - by);
      Rgb* out = pixels + row * stride;
      for (int col = cell.left; col < cell.right; ++col) {
        if (ink[col - bx] != 0) {
          out[col] = textColor_;
        } else if (opaque) {
          out[col] = backgroundColor_;
        }
      }
    }
    bx += advance;
  }
}

void DeviceContext::CopyBitmap(int x, int y, const Bitmap& source) {
  Rect dest =
      Rect{x + area_.left, y + area_.top, x + area_.left + source.Width(), y + area_.top + source.Height()}
          .Intersect(clip_);
  if (dest.Empty()) return;
  int sx = dest.left - (x + area_.left);
  int sy = dest.top - (y + area_.top);
  const PixelBuffer& from = source.Pixels();
  PixelBuffer& to = target_->Pixels();
  for (int row = 0; row < dest.Height(); ++row) {
    auto src = from.begin() + static_cast<std::ptrdiff_t>(sy + row) * source.Width() + sx;
    auto dst = to.begin() + static_cast<std::ptrdiff_t>(dest.top + row) * target_->Width() + dest.left;
    std::copy(src, src + dest.Width(), dst);
  }
}
