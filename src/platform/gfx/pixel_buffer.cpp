#include "platform/gfx/pixel_buffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

PixelBuffer::PixelBuffer(std::size_t size, Rgb fill)
    : pixels_(size > 0 ? static_cast<Rgb*>(AllocatePixelMemory(size * sizeof(Rgb))) : nullptr), size_(size) {
  Fill(fill);
}

void PixelBuffer::Fill(Rgb colour) {
  // A three-byte pixel stored one at a time is slow: the filled part is
  // copied onto the rest in doubling blocks instead.
  std::size_t filled = std::min<std::size_t>(size_, 64);
  std::fill_n(pixels_, filled, colour);
  while (filled < size_) {
    const std::size_t block = std::min(filled, size_ - filled);
    std::memcpy(pixels_ + filled, pixels_, block * sizeof(Rgb));
    filled += block;
  }
}

PixelBuffer::PixelBuffer(const PixelBuffer& other)
    : pixels_(other.size_ > 0 ? static_cast<Rgb*>(AllocatePixelMemory(other.size_ * sizeof(Rgb))) : nullptr),
      size_(other.size_) {
  if (size_ > 0) std::memcpy(pixels_, other.pixels_, size_ * sizeof(Rgb));
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : pixels_(std::exchange(other.pixels_, nullptr)), size_(std::exchange(other.size_, 0)) {}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
  if (this != &other) *this = PixelBuffer(other);
  return *this;
}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
  std::swap(pixels_, other.pixels_);
  std::swap(size_, other.size_);
  return *this;
}

PixelBuffer::~PixelBuffer() {
  if (pixels_ != nullptr) FreePixelMemory(pixels_, size_ * sizeof(Rgb));
}

bool PixelBuffer::operator==(const PixelBuffer& other) const {
  return size_ == other.size_ &&
         (size_ == 0 || std::memcmp(pixels_, other.pixels_, size_ * sizeof(Rgb)) == 0);
}
