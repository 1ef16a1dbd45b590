#include "platform/gfx/png.h"

#include <png.h>
#include <zlib.h>

#include <bit>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/file_output.h"
#include "platform/gfx/pixel_memory.h"
#include "platform/gfx/png_palette.h"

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
// last half is 0. Packed here, and only for a row that changed, rather than
// by libpng's png_set_packing, which packs every row pixel by pixel: that
// costs about 150 us of a 640 by 480 snapshot's 500.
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

// Bytes in pixel memory, freed there.
struct PixelMemoryFree {
  std::size_t bytes = 0;
  void operator()(std::uint8_t* memory) const noexcept { FreePixelMemory(memory, bytes); }
};
using PixelMemoryBytes = std::unique_ptr<std::uint8_t[], PixelMemoryFree>;

// The picture as palette indexes, one byte a pixel: its palette and its rows,
// each row that is not the row above it again kept once. The indexes are kept
// in pixel memory, as the pixels they stand for are: in the batch renderer
// that is memory its huge pages have faulted in already, where a byte a pixel
// of fresh heap cost a page fault every 4 KB (30 of them for a chart, a
// fiftieth of a one-picture script).
struct IndexedPicture {
  PngPalette palette;
  PixelMemoryBytes indexes;
  std::size_t used = 0;
  // For each row, where its indexes start in `indexes`.
  std::vector<std::size_t> rowStart;
};

// The palette must come before the image data in the file, and its size says
// how to write them: the rows are indexed while their colours are found, in
// one walk, rather than walked a second time to index them. Nullopt when the
// picture has too many colours for a palette.
std::optional<IndexedPicture> IndexPicture(int width, int height, const CheckedRows& rows) {
  const auto w = static_cast<std::size_t>(width);
  const std::size_t capacity = w * static_cast<std::size_t>(height);
  IndexedPicture picture;
  picture.indexes = PixelMemoryBytes(static_cast<std::uint8_t*>(AllocatePixelMemory(capacity)), {capacity});
  picture.rowStart.reserve(static_cast<std::size_t>(height));
  PreviousRow previous;
  for (int y = 0; y < height; ++y) {
    const std::span<const Rgb> pixels = rows(y);
    if (previous.Repeats(pixels)) {
      picture.rowStart.push_back(picture.rowStart.back());
      continue;
    }
    // The row starts as the indexes of the one before: AddRow keeps them
    // where the two rows agree.
    const std::size_t start = picture.used;
    std::uint8_t* const indexes = picture.indexes.get() + start;
    if (start == 0) {
      std::memset(indexes, 0, w);
    } else {
      std::memcpy(indexes, indexes - w, w);
    }
    picture.used += w;
    if (!picture.palette.AddRow(pixels, previous.Pixels(), std::span(indexes, w))) return std::nullopt;
    picture.rowStart.push_back(start);
    previous.Keep(pixels);
  }
  return picture;
}

// A PNG stream that libpng writes into memory. libpng reports an error by a
// longjmp back into the call that was running, so each call below sets its
// jump point first and holds nothing that would need destroying past it.
class LibpngStream {
 public:
  LibpngStream() {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error_, OnError, nullptr);
    if (png_ != nullptr) info_ = png_create_info_struct(png_);
    if (info_ == nullptr) {
      png_destroy_write_struct(&png_, nullptr);
      throw std::runtime_error("EncodePng: cannot start libpng");
    }
  }
  LibpngStream(const LibpngStream&) = delete;
  LibpngStream& operator=(const LibpngStream&) = delete;
  ~LibpngStream() { png_destroy_write_struct(&png_, &info_); }

  // The header, and the palette unless it is empty (a truecolour picture).
  void Start(int width, int height, int bitDepth, std::span<const Rgb> palette) {
    if (setjmp(png_jmpbuf(png_)) != 0) Fail();
    // A flush of its own: libpng's default would take the stream for a FILE.
    png_set_write_fn(png_, &out_, Append, [](png_structp) {});
    // The fastest level: snapshots are mostly flat colour and compress well
    // anyway. An 8 KB window and smaller tables than zlib's default (13 and 6
    // for 15 and 8): a snapshot's rows repeat within a few rows of each
    // other, and the default state's 270 KB cost more in fresh pages than
    // their search gains.
    png_set_compression_level(png_, 1);
    png_set_compression_window_bits(png_, 13);
    png_set_compression_mem_level(png_, 6);
    png_set_compression_strategy(png_, Z_DEFAULT_STRATEGY);
    const bool indexed = !palette.empty();
    png_set_IHDR(png_, info_, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), bitDepth,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Palette indexes do not subtract; truecolour rows take the Sub filter.
    png_set_filter(png_, PNG_FILTER_TYPE_BASE, indexed ? PNG_FILTER_NONE : PNG_FILTER_SUB);
    if (indexed) {
      static_assert(sizeof(Rgb) == sizeof(png_color), "a palette entry is the three bytes of its colour");
      png_set_PLTE(png_, info_, reinterpret_cast<png_const_colorp>(palette.data()),
                   static_cast<int>(palette.size()));
    }
    // Every index is from the palette; libpng's check of each one again
    // would be a fifth of the encoding.
    png_set_check_for_invalid_index(png_, 0);
    png_write_info(png_, info_);
  }
  void WriteRow(const void* row) {
    if (setjmp(png_jmpbuf(png_)) != 0) Fail();
    png_write_row(png_, static_cast<png_const_bytep>(row));
  }
  std::vector<std::uint8_t> Finish() {
    if (setjmp(png_jmpbuf(png_)) != 0) Fail();
    png_write_end(png_, nullptr);
    return std::move(out_);
  }

 private:
  [[noreturn]] static void OnError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
  }
  static void Append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    // No exception may pass through libpng's C frames.
    bool full = false;
    try {
      out->insert(out->end(), data, data + size);
    } catch (const std::bad_alloc&) {
      full = true;
    }
    if (full) png_error(png, "out of memory");
  }
  [[noreturn]] void Fail() const { throw std::runtime_error("EncodePng: " + error_); }

  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::string error_;
  std::vector<std::uint8_t> out_;
};

std::vector<std::uint8_t> WritePaletteRows(int width, int height, const IndexedPicture& picture) {
  const bool nibbles = picture.palette.Size() <= 16;
  LibpngStream stream;
  stream.Start(width, height, nibbles ? 4 : 8, picture.palette.Colours());
  const auto w = static_cast<std::size_t>(width);
  std::vector<std::uint8_t> packed(nibbles ? (w + 1) / 2 : 0);
  for (std::size_t y = 0; y < picture.rowStart.size(); ++y) {
    const std::size_t start = picture.rowStart[y];
    const std::uint8_t* indexes = picture.indexes.get() + start;
    if (!nibbles) {
      stream.WriteRow(indexes);
      continue;
    }
    if (y == 0 || start != picture.rowStart[y - 1]) PackNibbles(std::span(indexes, w), packed.data());
    stream.WriteRow(packed.data());
  }
  return stream.Finish();
}

std::vector<std::uint8_t> WriteRgbRows(int width, int height, const CheckedRows& rows) {
  static_assert(sizeof(Rgb) == 3, "rows are written as the bytes they lie in");
  LibpngStream stream;
  stream.Start(width, height, 8, {});
  for (int y = 0; y < height; ++y) stream.WriteRow(rows(y).data());
  return stream.Finish();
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
  const CheckedRows rows(width, row);
  const std::optional<IndexedPicture> picture = IndexPicture(width, height, rows);
  return picture ? WritePaletteRows(width, height, *picture) : WriteRgbRows(width, height, rows);
}

void WritePng(const std::string& path, const Bitmap& bitmap) {
  const std::vector<std::uint8_t> bytes = EncodePng(bitmap);
  const Result<void> written =
      WriteFileContents(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!written) throw std::runtime_error("cannot write PNG file " + path + ": " + written.error().reason);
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
