#pragma once

#include <zlib.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gfx/bitmap.h"

// Writes a PNG stream into a byte vector: the signature and the header (with
// the palette when there is one) at once, then the filtered rows as they come,
// deflated on the way into IDAT chunks, and Finish ends the stream.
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
  PngWriter(std::vector<std::uint8_t>& out, const Header& header, std::span<const Rgb> palette);
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
  ~PngWriter();

  // One row: its filter type byte, then its bytes.
  void AddRow(std::span<const std::uint8_t> row);
  void Finish();

 private:
  void Deflate(std::span<const std::uint8_t> data, int flush);
  void WriteChunk(const char (&type)[5], std::span<const std::uint8_t> data);

  std::vector<std::uint8_t>& out_;
  z_stream stream_{};
  // Compressed bytes not yet written out: each full buffer becomes an IDAT.
  std::vector<std::uint8_t> pending_;
  std::size_t pendingUsed_ = 0;
};
