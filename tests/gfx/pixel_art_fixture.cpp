#include "gfx/pixel_art_fixture.h"

#include "canvas/palette.h"

std::vector<std::string> PixelArt(const Bitmap& bitmap) {
  std::vector<std::string> rows;
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.Width(); ++x) {
      Rgb c = bitmap.Pixel(x, y);
      row += c == kArtWhite            ? '.'
             : c == kArtRed            ? '#'
             : c == Colour::kLightGrey ? '-'
             : c == kArtBlue           ? 'b'
             : c == Colour::kBlack     ? 'k'
                                       : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

std::string PixelArtText(const std::vector<std::string>& rows) {
  std::string text = "\n";
  for (const std::string& row : rows) text += row + "\n";
  return text;
}
