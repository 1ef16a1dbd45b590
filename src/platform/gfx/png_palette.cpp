#include "platform/gfx/png_palette.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>

namespace {

// Rows are taken in blocks of this many pixels: a block that is the block
// above it again holds no colour not seen, and keeps the indexes it had.
constexpr std::size_t kBlockPixels = 16;

std::uint32_t KeyOf(Rgb c) {
  return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

// Eight bytes of a row as a word whose lowest byte is the first of them.
std::uint64_t LoadLittleEndian(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

const std::uint8_t* BytesOf(std::span<const Rgb> row) {
  static_assert(sizeof(Rgb) == 3, "a row is walked as the bytes it lies in");
  return reinterpret_cast<const std::uint8_t*>(row.data());
}

bool SameBlock(std::span<const Rgb> row, std::span<const Rgb> above, std::size_t from, std::size_t to) {
  if (above.empty()) return false;
  const std::uint8_t* a = BytesOf(row) + 3 * from;
  const std::uint8_t* b = BytesOf(above) + 3 * from;
  if (to - from < kBlockPixels) return std::memcmp(a, b, 3 * (to - from)) == 0;
  // A whole block is six words: compared without a call or a branch per word.
  std::uint64_t differs = 0;
  for (std::size_t i = 0; i < 3 * kBlockPixels; i += 8)
    differs |= LoadLittleEndian(a + i) ^ LoadLittleEndian(b + i);
  return differs == 0;
}

// Calls `change(x)` for pixel `from` and then, in order, for every pixel of
// the row up to `to` whose colour differs from the pixel before it. Each byte
// is compared with the byte three before it (the same channel of the pixel
// before), eight at a time, so a run of one colour costs a compare per eight
// bytes and no branch per pixel.
template <typename Change>
void ForEachChange(std::span<const Rgb> row, std::size_t from, std::size_t to, Change change) {
  const std::uint8_t* bytes = BytesOf(row);
  const std::size_t end = 3 * to;
  change(from);
  // Bytes before `done` belong to pixels already seen.
  std::size_t done = 3 * from + 3;
  for (; done + 8 <= end; done += 8) {
    std::uint64_t differs = LoadLittleEndian(bytes + done) ^ LoadLittleEndian(bytes + done - 3);
    while (differs != 0) {
      const std::size_t x = (done + static_cast<std::size_t>(std::countr_zero(differs)) / 8) / 3;
      change(x);
      const std::size_t pixelEnd = 3 * x + 3 - done;
      differs = pixelEnd >= 8 ? 0 : differs & ~std::uint64_t{0} << (8 * pixelEnd);
    }
  }
  for (; done < end; ++done)
    if (bytes[done] != bytes[done - 3]) {
      change(done / 3);
      done = 3 * (done / 3) + 2;
    }
}

// Fills `indexes` with indexOf(x) for every pixel x where the colour changes
// and the pixels of its run after it, outside the blocks that repeat `above`.
template <typename IndexOf>
void FillIndexes(std::span<const Rgb> row, std::span<const Rgb> above, std::span<std::uint8_t> indexes,
                 IndexOf indexOf) {
  assert(indexes.size() == row.size());
  // A block's indexes are made in a word-aligned scratch, a word store for
  // each eight pixels of a run (over into the next run, which overwrites
  // it), and then copied: the blocks after it may be kept as they are.
  std::array<std::uint8_t, kBlockPixels + 8> block;
  std::size_t from = 0;
  std::size_t runStart = 0;
  std::uint64_t runWord = 0;
  const auto fillRun = [&](std::size_t runEnd) {
    for (std::size_t i = runStart; i < runEnd; i += 8) std::memcpy(block.data() + i - from, &runWord, 8);
  };
  for (; from < row.size(); from += kBlockPixels) {
    const std::size_t to = std::min(from + kBlockPixels, row.size());
    if (SameBlock(row, above, from, to)) continue;
    runStart = from;
    ForEachChange(row, from, to, [&](std::size_t x) {
      fillRun(x);
      runStart = x;
      runWord = indexOf(x) * std::uint64_t{0x0101010101010101};
    });
    fillRun(to);
    std::memcpy(indexes.data() + from, block.data(), to - from);
  }
}

}  // namespace

std::size_t PngPalette::SlotOf(std::uint32_t key) {
  return (key * 0x9E3779B1u) >> 22;
}

std::size_t PngPalette::Find(std::uint32_t key) const {
  std::size_t slot = SlotOf(key);
  while (keys_[slot] != key && keys_[slot] != kEmpty) slot = (slot + 1) % kSlots;
  return slot;
}

std::optional<std::uint8_t> PngPalette::IndexAt(std::size_t slot, std::uint32_t key, Rgb colour) {
  if (keys_[slot] == key) return indexes_[slot];
  if (size_ == kMaxColours) return std::nullopt;
  keys_[slot] = key;
  indexes_[slot] = static_cast<std::uint8_t>(size_);
  colours_[static_cast<std::size_t>(size_)] = colour;
  return static_cast<std::uint8_t>(size_++);
}

bool PngPalette::AddRow(std::span<const Rgb> row, std::span<const Rgb> above,
                        std::span<std::uint8_t> indexes) {
  bool fits = true;
  FillIndexes(row, above, indexes, [&](std::size_t x) {
    const std::uint32_t key = KeyOf(row[x]);
    const std::optional<std::uint8_t> index = IndexAt(Find(key), key, row[x]);
    if (!index) fits = false;
    return index.value_or(0);
  });
  return fits;
}
