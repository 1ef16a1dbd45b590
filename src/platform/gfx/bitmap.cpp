#include "platform/gfx/bitmap.h"

#include <algorithm>
#include <stdexcept>

Rect Rect::Intersect(const Rect& o) const {
  Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
  if (r.Empty()) return {};
  return r;
}

namespace {

int CheckedSide(int side) {
  if (side < 0) throw std::invalid_argument("Bitmap: negative size");
  return side;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Rgb fill)
    : width_(CheckedSide(width)),
      height_(CheckedSide(height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}
