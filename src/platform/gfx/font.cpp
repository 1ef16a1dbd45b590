#include "platform/gfx/font.h"

#include <cstddef>

namespace {

// The table's form: the height, then for each byte value its advance and its
// ink, one byte per pixel.
constexpr int kTableGlyphs = 256;

[[noreturn]] void Truncated() {
  throw FontError("the baked font table is cut short");
}

}  // namespace

std::size_t Font::InkIndex(int advance, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(advance) + static_cast<std::size_t>(x);
}

Font Font::FromTable(std::span<const std::uint8_t> table) {
  std::size_t at = 0;
  const auto next = [&table, &at] {
    if (at >= table.size()) Truncated();
    return table[at++];
  };
  Font font;
  font.height_ = next();
  font.glyphs_.resize(kTableGlyphs);
  for (Glyph& g : font.glyphs_) {
    g.advance = next();
    const std::size_t cell = InkIndex(g.advance, 0, font.height_);
    if (table.size() - at < cell) Truncated();
    g.ink.assign(table.begin() + static_cast<std::ptrdiff_t>(at),
                 table.begin() + static_cast<std::ptrdiff_t>(at + cell));
    at += cell;
  }
  return font;
}

std::vector<std::uint8_t> Font::Table() const {
  std::vector<std::uint8_t> table{static_cast<std::uint8_t>(height_)};
  for (const Glyph& g : glyphs_) {
    table.push_back(static_cast<std::uint8_t>(g.advance));
    table.insert(table.end(), g.ink.begin(), g.ink.end());
  }
  return table;
}

int Font::Advance(unsigned char c) const {
  return glyphs_[c].advance;
}

int Font::TextWidth(std::string_view text) const {
  int width = 0;
  for (char c : text) width += Advance(static_cast<unsigned char>(c));
  return width;
}

bool Font::Ink(unsigned char c, int x, int y) const {
  const Glyph& g = glyphs_[c];
  return g.ink[InkIndex(g.advance, x, y)] != 0;
}

const std::uint8_t* Font::InkRow(unsigned char c, int y) const {
  const Glyph& g = glyphs_[c];
  return g.ink.data() + static_cast<std::ptrdiff_t>(y) * g.advance;
}
