#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/gfx/bitmap.h"

// The colours of a picture in the order first seen, while there are at most
// kMaxColours of them. Rows are walked run by run: snapshots are long runs of
// one colour, so only where the colour changes is a colour looked up.
class PngPalette {
 public:
  static constexpr int kMaxColours = 256;

  // Adds the colours of the row and puts the palette index of each of its
  // pixels, one byte each, into `indexes`; false once the picture has more
  // than kMaxColours (the palette is then of no use). `above` is the row
  // added before it, or empty, and `indexes` holds its indexes: what the two
  // rows share is not looked at again and keeps the indexes it has. A
  // colour's index is its place in the order first seen, final as soon as it
  // is seen, so one walk over the rows both finds the palette and indexes them.
  bool AddRow(std::span<const Rgb> row, std::span<const Rgb> above, std::span<std::uint8_t> indexes);
  int Size() const { return size_; }
  std::span<const Rgb> Colours() const { return std::span<const Rgb>(colours_).first(size_); }

 private:
  // Open addressing on the packed colour: with at most 257 colours in 1024
  // slots a probe rarely goes past the first.
  static constexpr std::size_t kSlots = 1024;
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;

  static std::size_t SlotOf(std::uint32_t key);
  std::size_t Find(std::uint32_t key) const;
  // The index of the colour at `slot` (Find's), added there if it is new;
  // nullopt when it is new and the palette is full.
  std::optional<std::uint8_t> IndexAt(std::size_t slot, std::uint32_t key, Rgb colour);

  std::array<std::uint32_t, kSlots> keys_ = FilledKeys();
  std::array<std::uint8_t, kSlots> indexes_{};
  std::array<Rgb, kMaxColours> colours_{};
  int size_ = 0;

  static constexpr std::array<std::uint32_t, kSlots> FilledKeys() {
    std::array<std::uint32_t, kSlots> keys{};
    keys.fill(kEmpty);
    return keys;
  }
};
