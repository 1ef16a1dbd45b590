#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A blank as wide as a digit: number fields pad with it, so that a shorter
// number drawn over a longer one covers it whatever the font's space width.
inline constexpr char kFigureSpace = '\x07';

class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A bitmap font: one monochrome glyph per byte value, all of one height.
class Font {
 public:
  // The 16-pixel system font (vgasys.fon of the fonts-wine package), loaded
  // once; CASH5_FONT overrides the file. Throws FontError naming the file and
  // the package when it cannot be loaded. cash5-replay and the web edition
  // have the font's table built in instead (a font named by CASH5_FONT is
  // still read by the replay).
  static const Font& System();
  static Font LoadFile(const std::string& path, int pixelHeight);
  // The system font read from `path`, or from the package's file where
  // `path` is null or empty; FontError names the file and the package.
  static Font LoadSystemFile(const char* path);
  // The glyphs as a table of bytes, and back: where no font file can be read
  // at run time the system font is built in as its table, made at build time.
  // Heights and advances are below 256. FromTable throws FontError for a
  // table cut short.
  static Font FromTable(std::span<const std::uint8_t> table);
  std::vector<std::uint8_t> Table() const;

  int Height() const { return height_; }
  int Advance(unsigned char c) const;
  int TextWidth(std::string_view text) const;
  // Whether pixel (x,y) of glyph c (x < Advance(c), y < Height()) is ink.
  bool Ink(unsigned char c, int x, int y) const;
  // Row y of glyph c: Advance(c) entries, non-zero where there is ink.
  const std::uint8_t* InkRow(unsigned char c, int y) const;

 private:
  struct Glyph {
    int advance = 0;
    std::vector<std::uint8_t> ink;  // advance * height, row-major, 1 = ink
  };
  // Where pixel (x, y) of a glyph `advance` pixels wide is in its row-major
  // ink; (0, height) is the size of the whole cell.
  static std::size_t InkIndex(int advance, int x, int y);

  int height_ = 0;
  std::vector<Glyph> glyphs_;  // 256 entries
};
