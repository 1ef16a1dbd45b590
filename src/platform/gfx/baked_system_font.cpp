// The system font where no font file is read at run time: its table, baked
// from the font file at build time, is built in.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/gfx/font.h"

std::span<const std::uint8_t> BakedFont(std::string_view name);

const Font& Font::System() {
  static const Font font = FromTable(BakedFont("system_font.bin"));
  return font;
}
