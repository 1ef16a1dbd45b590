// Compares an X window dump (as written by `xwd`) with a PNG, pixel for pixel.
//
//   xwd-compare SHOT.xwd EXPECTED.png [--png OUT.png]
//
// Exit code 0 when the dump has the PNG's size and every pixel is equal, 1
// when they differ (how many pixels, and the first one, on standard error), 2
// for a file that cannot be read. --png also writes the dump as a PNG, so a
// failing run leaves something to look at.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/png.h"

namespace {

// The dump's header: 25 big-endian 32-bit fields, then the window name.
enum XwdField {
  kHeaderSize = 0,
  kFileVersion = 1,
  kPixmapFormat = 2,
  kWidth = 4,
  kHeight = 5,
  kByteOrder = 7,
  kBitsPerPixel = 11,
  kBytesPerLine = 12,
  kRedMask = 14,
  kGreenMask = 15,
  kBlueMask = 16,
  kColorCount = 19,
  kFieldCount = 25
};
constexpr std::uint32_t kXwdVersion = 7;
constexpr std::uint32_t kZPixmap = 2;
constexpr std::size_t kColorEntrySize = 12;

std::uint32_t BigEndian32(const std::vector<std::uint8_t>& data, std::size_t at) {
  return std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 |
         std::uint32_t{data[at + 2]} << 8 | std::uint32_t{data[at + 3]};
}

// The 8-bit value of one channel of a true-colour pixel under its mask.
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const std::uint32_t max = mask >> shift;
  const std::uint32_t value = (pixel & mask) >> shift;
  return static_cast<std::uint8_t>(value * 255 / max);
}

// A true-colour ZPixmap dump of 24 or 32 bits a pixel, the kind an Xvfb
// screen of depth 24 gives.
Bitmap ReadXwd(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (data.size() < kFieldCount * 4) throw std::runtime_error(path + ": too short for a window dump");
  auto field = [&](XwdField f) { return BigEndian32(data, static_cast<std::size_t>(f) * 4); };
  if (field(kFileVersion) != kXwdVersion) throw std::runtime_error(path + ": not a version 7 window dump");
  if (field(kPixmapFormat) != kZPixmap) throw std::runtime_error(path + ": not a ZPixmap dump");
  const std::uint32_t bits = field(kBitsPerPixel);
  if (bits != 24 && bits != 32)
    throw std::runtime_error(path + ": " + std::to_string(bits) + " bits a pixel");

  const int width = static_cast<int>(field(kWidth));
  const int height = static_cast<int>(field(kHeight));
  const std::size_t bytesPerLine = field(kBytesPerLine);
  const std::size_t bytesPerPixel = bits / 8;
  const std::size_t pixelsAt = field(kHeaderSize) + std::size_t{field(kColorCount)} * kColorEntrySize;
  if (width <= 0 || height <= 0 || bytesPerLine < static_cast<std::size_t>(width) * bytesPerPixel ||
      pixelsAt + bytesPerLine * static_cast<std::size_t>(height) > data.size())
    throw std::runtime_error(path + ": truncated or inconsistent window dump");

  const bool mostSignificantFirst = field(kByteOrder) == 1;
  const std::uint32_t red = field(kRedMask), green = field(kGreenMask), blue = field(kBlueMask);
  Bitmap image(width, height);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = pixelsAt + static_cast<std::size_t>(y) * bytesPerLine;
    for (int x = 0; x < width; ++x) {
      const std::size_t at = row + static_cast<std::size_t>(x) * bytesPerPixel;
      std::uint32_t pixel = 0;
      for (std::size_t i = 0; i < bytesPerPixel; ++i) {
        const std::size_t byte = mostSignificantFirst ? i : bytesPerPixel - 1 - i;
        pixel = pixel << 8 | data[at + byte];
      }
      image.SetPixel(x, y, {Channel(pixel, red), Channel(pixel, green), Channel(pixel, blue)});
    }
  }
  return image;
}

std::string Describe(Rgb c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  std::string pngOut;
  if (args.size() == 4 && args[2] == "--png") {
    pngOut = args[3];
    args.resize(2);
  }
  if (args.size() != 2) {
    std::fputs("Usage: xwd-compare SHOT.xwd EXPECTED.png [--png OUT.png]\n", stderr);
    return 2;
  }
  Bitmap shot, expected;
  try {
    shot = ReadXwd(std::string(args[0]));
    if (!pngOut.empty()) WritePng(pngOut, shot);
    expected = ReadPng(std::string(args[1]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "xwd-compare: %s\n", e.what());
    return 2;
  }
  if (shot.Width() != expected.Width() || shot.Height() != expected.Height()) {
    std::fprintf(stderr, "xwd-compare: the dump is %dx%d, the PNG %dx%d\n", shot.Width(), shot.Height(),
                 expected.Width(), expected.Height());
    return 1;
  }
  long differing = 0;
  int firstX = -1, firstY = -1;
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) {
      if (shot.Pixel(x, y) == expected.Pixel(x, y)) continue;
      if (differing++ == 0) firstX = x, firstY = y;
    }
  }
  if (differing == 0) return 0;
  std::fprintf(stderr, "xwd-compare: %ld pixels differ; the first at (%d,%d): %s in the dump, %s expected\n",
               differing, firstX, firstY, Describe(shot.Pixel(firstX, firstY)).c_str(),
               Describe(expected.Pixel(firstX, firstY)).c_str());
  return 1;
}
