#include "platform/gfx/png_writer.h"

#include <array>
#include <stdexcept>

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The image data goes out in chunks of 8 KB, as libpng writes them: a chart
// snapshot fits in one, and a larger buffer would only be fresh memory to
// fault in.
constexpr std::size_t kIdatSize = std::size_t{8} * 1024;

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.insert(out.end(), {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                         static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

}  // namespace

PngWriter::PngWriter(const Header& header) : header_(header), pending_(kIdatSize) {
  // The fastest level: snapshots are mostly flat colour and compress well anyway.
  // An 8 KB window and smaller tables than zlib's default (13 and 6 for 15
  // and 8): a snapshot's rows repeat within a few rows of each other, and the
  // default state's 270 KB cost more in fresh pages than their search gains.
  constexpr int kWindowBits = 13;
  constexpr int kMemoryLevel = 6;
  if (deflateInit2(&stream_, 1, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("EncodePng: cannot start zlib");
  }
}

PngWriter::~PngWriter() {
  deflateEnd(&stream_);
}

void PngWriter::AddRow(std::span<const std::uint8_t> row) {
  Deflate(row, Z_NO_FLUSH);
}

std::vector<std::uint8_t> PngWriter::Finish(std::span<const Rgb> palette) {
  Deflate({}, Z_FINISH);
  if (pendingUsed_ > 0) {
    WriteChunk(imageData_, "IDAT", std::span<const std::uint8_t>(pending_).first(pendingUsed_));
  }
  std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
  std::vector<std::uint8_t> ihdr;
  AppendBigEndian(ihdr, static_cast<std::uint32_t>(header_.width));
  AppendBigEndian(ihdr, static_cast<std::uint32_t>(header_.height));
  // Compression, filter method and interlace are all the one standard kind, 0.
  ihdr.insert(ihdr.end(), {static_cast<std::uint8_t>(header_.bitDepth),
                           static_cast<std::uint8_t>(header_.colourType), 0, 0, 0});
  WriteChunk(out, "IHDR", ihdr);
  if (header_.colourType == ColourType::Palette) {
    static_assert(sizeof(Rgb) == 3, "a palette entry is the three bytes of its colour");
    WriteChunk(out, "PLTE", {reinterpret_cast<const std::uint8_t*>(palette.data()), palette.size_bytes()});
  }
  out.insert(out.end(), imageData_.begin(), imageData_.end());
  WriteChunk(out, "IEND", {});
  return out;
}

void PngWriter::Deflate(std::span<const std::uint8_t> data, int flush) {
  // zlib does not write through next_in; its interface only lacks the const.
  stream_.next_in = const_cast<Bytef*>(data.data());
  stream_.avail_in = static_cast<uInt>(data.size());
  for (;;) {
    stream_.next_out = pending_.data() + pendingUsed_;
    stream_.avail_out = static_cast<uInt>(pending_.size() - pendingUsed_);
    const int status = deflate(&stream_, flush);
    if (status == Z_STREAM_ERROR) throw std::runtime_error("EncodePng: zlib failed");
    pendingUsed_ = pending_.size() - stream_.avail_out;
    const bool full = stream_.avail_out == 0;
    if (full) {
      WriteChunk(imageData_, "IDAT", pending_);
      pendingUsed_ = 0;
    }
    if (flush == Z_FINISH ? status == Z_STREAM_END : !full) return;
  }
}

void PngWriter::WriteChunk(std::vector<std::uint8_t>& to, const char (&type)[5],
                           std::span<const std::uint8_t> data) {
  AppendBigEndian(to, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = to.size();
  to.insert(to.end(), type, type + 4);
  to.insert(to.end(), data.begin(), data.end());
  // The CRC covers the chunk's type and data, not its length.
  AppendBigEndian(
      to, static_cast<std::uint32_t>(crc32(0, to.data() + typeAt, static_cast<uInt>(to.size() - typeAt))));
}
