#pragma once

#include <zlib.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gfx/bitmap.h"

// Writes a PNG stream: the filtered rows as they come, deflated on the way
// into IDAT chunks, and at Finish the signature, the header and the palette
// before them: a palette may still be growing while the rows are written.
class PngWriter {
 public:
  enum class ColourType : std::uint8_t { Rgb = 2, Palette = 3 };
  struct Header {
    int width = 0;
    int height = 0;
    int bitDepth = 8;
    ColourType colourType = ColourType::Rgb;
  };

  // Throws std::runtime_error when zlib cannot start.
  explicit PngWriter(const Header& header);
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
  ~PngWriter();

  // One row: its filter type byte, then its bytes.
  void AddRow(std::span<const std::uint8_t> row);
  // The whole stream; the palette is for a palette image only.
  std::vector<std::uint8_t> Finish(std::span<const Rgb> palette);

 private:
  void Deflate(std::span<const std::uint8_t> data, int flush);
  static void WriteChunk(std::vector<std::uint8_t>& to, const char (&type)[5],
                         std::span<const std::uint8_t> data);

  Header header_;
  // The IDAT chunks written so far.
  std::vector<std::uint8_t> imageData_;
  z_stream stream_{};
  // Compressed bytes not yet written out: each full buffer becomes an IDAT.
  std::vector<std::uint8_t> pending_;
  std::size_t pendingUsed_ = 0;
};
