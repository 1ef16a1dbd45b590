#include "platform/gfx/bitmap.h"

#include <algorithm>
#include <stdexcept>

Rect Rect::Intersect(const Rect& o) const {
  Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
  if (r.Empty()) return {};
  return r;
}

Bitmap::Bitmap(int width, int height, Rgb fill) : width_(width), height_(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("Bitmap: negative size");
  // Filled a row at a time: rows are copied as blocks of bytes, where a
  // three-byte pixel would otherwise be stored one at a time.
  const std::vector<Rgb> row(static_cast<std::size_t>(width), fill);
  pixels_.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) pixels_.insert(pixels_.end(), row.begin(), row.end());
}
