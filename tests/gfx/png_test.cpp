#include "platform/gfx/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>

namespace {

Bitmap Gradient(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.SetPixel(x, y,
                 {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                  static_cast<std::uint8_t>(x ^ y)});
  return b;
}

// A PNG written by libpng's simplified writer in another layout.
std::vector<std::uint8_t> EncodeAs(std::uint32_t format, const std::vector<std::uint8_t>& pixels, int w,
                                   int h, const std::vector<std::uint8_t>& colormap = {}) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = format;
  image.colormap_entries = static_cast<png_uint_32>(colormap.size() / 3);
  png_alloc_size_t size = 0;
  EXPECT_NE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0,
                                            colormap.empty() ? nullptr : colormap.data()),
            0);
  std::vector<std::uint8_t> out(size);
  EXPECT_NE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0,
                                      colormap.empty() ? nullptr : colormap.data()),
            0)
      << image.message;
  out.resize(size);
  return out;
}

TEST(Png, RoundTripKeepsEveryPixel) {
  Bitmap original = Gradient(37, 23);
  EXPECT_EQ(DecodePng(EncodePng(original)), original);
}

// Rows handed over one at a time, each from a buffer used again for the next,
// give the picture, in the very bytes of the whole bitmap's encoding; a row of
// the wrong length is refused (and nothing leaks).
TEST(Png, RowsGiveTheBytesOfTheWholeBitmap) {
  const Bitmap original = Gradient(61, 17);
  std::vector<Rgb> row;
  std::vector<std::uint8_t> fromRows = EncodePng(61, 17, [&](int y) {
    row.assign(original.Pixels().begin() + y * 61, original.Pixels().begin() + (y + 1) * 61);
    return std::span<const Rgb>(row);
  });
  EXPECT_EQ(DecodePng(fromRows), original);
  EXPECT_EQ(fromRows, EncodePng(original));
  EXPECT_THROW(EncodePng(61, 17, [&](int) { return std::span<const Rgb>(row).first(60); }),
               std::invalid_argument);
  EXPECT_THROW(EncodePng(0, 17, [&](int) { return std::span<const Rgb>(row); }), std::runtime_error);
}

TEST(Png, FileRoundTrip) {
  auto path = std::filesystem::temp_directory_path() / "cash5_png_test.png";
  Bitmap original = Gradient(640, 480);
  WritePng(path.string(), original);
  EXPECT_EQ(ReadPng(path.string()), original);
  std::filesystem::remove(path);
}

TEST(Png, PaletteAndRgbaImagesBecomeRgb) {
  std::vector<std::uint8_t> colormap{255, 0, 0, 0, 0, 255, 192, 192, 192};
  std::vector<std::uint8_t> indexes{0, 1, 2, 2, 1, 0};
  Bitmap fromPalette = DecodePng(EncodeAs(PNG_FORMAT_RGB_COLORMAP, indexes, 3, 2, colormap));
  ASSERT_EQ(fromPalette.Width(), 3);
  ASSERT_EQ(fromPalette.Height(), 2);
  EXPECT_EQ(fromPalette.Pixel(0, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(fromPalette.Pixel(1, 0), (Rgb{0, 0, 255}));
  EXPECT_EQ(fromPalette.Pixel(2, 1), (Rgb{255, 0, 0}));
  EXPECT_EQ(fromPalette.Pixel(0, 1), (Rgb{192, 192, 192}));

  std::vector<std::uint8_t> rgba{10, 20, 30, 255, 40, 50, 60, 255};
  Bitmap fromRgba = DecodePng(EncodeAs(PNG_FORMAT_RGBA, rgba, 2, 1));
  EXPECT_EQ(fromRgba.Pixel(0, 0), (Rgb{10, 20, 30}));
  EXPECT_EQ(fromRgba.Pixel(1, 0), (Rgb{40, 50, 60}));
}

TEST(Png, FailuresThrow) {
  std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5};
  EXPECT_THROW(DecodePng(garbage), std::runtime_error);
  std::vector<std::uint8_t> truncated = EncodePng(Gradient(20, 20));
  truncated.resize(truncated.size() / 2);
  EXPECT_THROW(DecodePng(truncated), std::runtime_error);
  EXPECT_THROW(ReadPng("/nonexistent/dir/x.png"), std::runtime_error);
  EXPECT_THROW(WritePng("/nonexistent/dir/x.png", Gradient(2, 2)), std::runtime_error);
  EXPECT_THROW(EncodePng(Bitmap()), std::runtime_error);
}

}  // namespace
