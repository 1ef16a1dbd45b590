#include "platform/gfx/png.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

void OnPngError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// Frees libpng's writer however the encode ends.
struct WriteStruct {
  png_structp png = nullptr;
  png_infop info = nullptr;
  WriteStruct() = default;
  WriteStruct(const WriteStruct&) = delete;
  WriteStruct& operator=(const WriteStruct&) = delete;
  ~WriteStruct() { png_destroy_write_struct(&png, &info); }
};

}  // namespace

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
  const std::size_t width = static_cast<std::size_t>(bitmap.Width());
  return EncodePng(bitmap.Width(), bitmap.Height(), [&bitmap, width](int y) {
    return std::span<const Rgb>(bitmap.Pixels()).subspan(static_cast<std::size_t>(y) * width, width);
  });
}

std::vector<std::uint8_t> EncodePng(int width, int height, const PngRowSource& row) {
  if (width <= 0 || height <= 0) throw std::runtime_error("EncodePng: empty bitmap");
  static_assert(sizeof(Rgb) == 3, "rows are handed to libpng as they lie in memory");
  std::string error;
  std::vector<std::uint8_t> out;
  WriteStruct writer;
  writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
  if (writer.png == nullptr) throw std::runtime_error("EncodePng: out of memory");
  png_structp png = writer.png;
  writer.info = png_create_info_struct(png);
  if (writer.info == nullptr || setjmp(png_jmpbuf(png))) throw std::runtime_error("EncodePng: " + error);
  png_infop info = writer.info;
  png_set_write_fn(png, &out, AppendBytes, NoFlush);
  // Snapshots are mostly flat colour: the fast zlib level and the Sub filter
  // compress them well at a fraction of the default cost.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const std::span<const Rgb> pixels = row(y);
    if (pixels.size() != static_cast<std::size_t>(width))
      throw std::invalid_argument("EncodePng: a row of " + std::to_string(pixels.size()) +
                                  " pixels in an image " + std::to_string(width) + " wide");
    png_write_row(png, reinterpret_cast<png_const_bytep>(pixels.data()));
  }
  png_write_end(png, info);
  return out;
}

void WritePng(const std::string& path, const Bitmap& bitmap) {
  std::vector<std::uint8_t> bytes = EncodePng(bitmap);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw std::runtime_error("cannot write PNG file " + path);
}

Bitmap DecodePng(std::span<const std::uint8_t> data) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, data.data(), data.size()) == 0) {
    throw std::runtime_error(std::string("DecodePng: ") + image.message);
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0) {
    std::string message = image.message;
    png_image_free(&image);
    throw std::runtime_error("DecodePng: " + message);
  }
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  PixelBuffer& pixels = bitmap.Pixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = {rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]};
  return bitmap;
}

Bitmap ReadPng(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open PNG file " + path);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  try {
    return DecodePng(bytes);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}
