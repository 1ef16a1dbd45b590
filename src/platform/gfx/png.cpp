#include "platform/gfx/png.h"

#include <png.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/gfx/png_palette.h"
#include "platform/gfx/png_writer.h"

namespace {

// Rows handed to the encoder, each checked for its length.
class CheckedRows {
 public:
  CheckedRows(int width, const PngRowSource& row) : width_(static_cast<std::size_t>(width)), row_(row) {}
  std::span<const Rgb> operator()(int y) const {
    const std::span<const Rgb> pixels = row_(y);
    if (pixels.size() != width_)
      throw std::invalid_argument("EncodePng: a row of " + std::to_string(pixels.size()) +
                                  " pixels in an image " + std::to_string(width_) + " wide");
    return pixels;
  }

 private:
  std::size_t width_;
  const PngRowSource& row_;
};

// A copy of the row before: a row source's row lasts only until the next
// call. About half the rows of a chart are the row before them again, and
// most of the rest share much with it.
class PreviousRow {
 public:
  std::span<const Rgb> Pixels() const { return previous_; }
  bool Repeats(std::span<const Rgb> row) const {
    return !previous_.empty() && std::memcmp(previous_.data(), row.data(), row.size_bytes()) == 0;
  }
  void Keep(std::span<const Rgb> row) { previous_.assign(row.begin(), row.end()); }

 private:
  std::vector<Rgb> previous_;
};

// Indexes below 16, two a byte, the first in the high half; an odd row's
// last half is 0.
void PackNibbles(std::span<const std::uint8_t> indexes, std::uint8_t* packed) {
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // Eight indexes at a time: each 16-bit lane of the word becomes its byte
    // in its low half, and the four low halves are then drawn together.
    for (; i + 8 <= indexes.size(); i += 8) {
      std::uint64_t word;
      std::memcpy(&word, indexes.data() + i, sizeof word);
      word = (word << 4 & 0x00F000F000F000F0u) | (word >> 8 & 0x000F000F000F000Fu);
      word = (word | word >> 8) & 0x0000FFFF0000FFFFu;
      const auto four = static_cast<std::uint32_t>(word | word >> 16);
      std::memcpy(packed + i / 2, &four, sizeof four);
    }
  }
  for (; i + 1 < indexes.size(); i += 2)
    packed[i / 2] = static_cast<std::uint8_t>(indexes[i] << 4 | indexes[i + 1]);
  if (i < indexes.size()) packed[i / 2] = static_cast<std::uint8_t>(indexes[i] << 4);
}

// The colours of the picture, or nullopt when there are too many for a palette.
std::optional<PngPalette> FindPalette(int height, const CheckedRows& rows) {
  PngPalette palette;
  PreviousRow previous;
  for (int y = 0; y < height; ++y) {
    const std::span<const Rgb> pixels = rows(y);
    if (previous.Repeats(pixels)) continue;
    if (!palette.AddRow(pixels, previous.Pixels())) return std::nullopt;
    previous.Keep(pixels);
  }
  return palette;
}

// One pass for a picture of at most 16 colours, which every window's picture
// is: each row is indexed while its colours are found, packed and deflated
// at once, and the palette written ahead of it at the end. Nothing as soon
// as a 17th colour appears.
std::optional<std::vector<std::uint8_t>> WriteFewColours(int width, int height, const CheckedRows& rows) {
  PngWriter writer({width, height, 4, PngWriter::ColourType::Palette});
  PngPalette palette;
  const auto w = static_cast<std::size_t>(width);
  std::vector<std::uint8_t> indexes(w);
  // Filter type None (0) on every row: palette indexes do not subtract.
  std::vector<std::uint8_t> line(1 + (w + 1) / 2, 0);
  PreviousRow previous;
  for (int y = 0; y < height; ++y) {
    const std::span<const Rgb> pixels = rows(y);
    if (!previous.Repeats(pixels)) {
      if (!palette.AddAndIndexRow(pixels, previous.Pixels(), indexes) || palette.Size() > 16)
        return std::nullopt;
      previous.Keep(pixels);
      PackNibbles(indexes, line.data() + 1);
    }
    writer.AddRow(line);
  }
  return writer.Finish(palette.Colours());
}

void WritePaletteRows(PngWriter& writer, int width, int height, const CheckedRows& rows,
                      const PngPalette& palette) {
  const auto w = static_cast<std::size_t>(width);
  // Filter type None (0) on every row, then one index a byte.
  std::vector<std::uint8_t> line(1 + w, 0);
  const std::span<std::uint8_t> indexes = std::span<std::uint8_t>(line).subspan(1);
  PreviousRow previous;
  for (int y = 0; y < height; ++y) {
    const std::span<const Rgb> pixels = rows(y);
    if (!previous.Repeats(pixels)) {
      palette.IndexRow(pixels, previous.Pixels(), indexes);
      previous.Keep(pixels);
    }
    writer.AddRow(line);
  }
}

void WriteRgbRows(PngWriter& writer, int width, int height, const CheckedRows& rows) {
  const std::size_t bytes = 3 * static_cast<std::size_t>(width);
  // Filter type Sub (1): each byte less the same channel of the pixel before.
  std::vector<std::uint8_t> line(1 + bytes, 1);
  PreviousRow previous;
  for (int y = 0; y < height; ++y) {
    const std::span<const Rgb> row = rows(y);
    if (previous.Repeats(row)) {
      writer.AddRow(line);
      continue;
    }
    previous.Keep(row);
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(row.data());
    std::uint8_t* filtered = line.data() + 1;
    for (std::size_t i = 0; i < 3; ++i) filtered[i] = pixels[i];
    for (std::size_t i = 3; i < bytes; ++i)
      filtered[i] = static_cast<std::uint8_t>(pixels[i] - pixels[i - 3]);
    writer.AddRow(line);
  }
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
  const std::size_t width = static_cast<std::size_t>(bitmap.Width());
  return EncodePng(bitmap.Width(), bitmap.Height(), [&bitmap, width](int y) {
    return std::span<const Rgb>(bitmap.Pixels()).subspan(static_cast<std::size_t>(y) * width, width);
  });
}

std::vector<std::uint8_t> EncodePng(int width, int height, const PngRowSource& row) {
  if (width <= 0 || height <= 0) throw std::runtime_error("EncodePng: empty bitmap");
  static_assert(sizeof(Rgb) == 3, "rows are read as the bytes they lie in");
  const CheckedRows rows(width, row);
  if (std::optional<std::vector<std::uint8_t>> png = WriteFewColours(width, height, rows))
    return *std::move(png);
  // More colours: the palette is found first, and its size says how to write.
  const std::optional<PngPalette> palette = FindPalette(height, rows);
  PngWriter writer({width, height, 8, palette ? PngWriter::ColourType::Palette : PngWriter::ColourType::Rgb});
  if (palette)
    WritePaletteRows(writer, width, height, rows, *palette);
  else
    WriteRgbRows(writer, width, height, rows);
  return writer.Finish(palette ? palette->Colours() : std::span<const Rgb>());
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
