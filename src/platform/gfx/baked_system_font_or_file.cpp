// The system font of cash5-replay: its table, baked from the font file at
// build time, is built in, so that a script's start reads no font file and
// renders no glyph, and the dynamically linked replay does not load FreeType
// (freetype_on_demand.cpp): together about 0.4 ms of a one-picture script's
// 4.5. A font named by CASH5_FONT is still read from its file. Compiled into
// the replay's own sources: its Font::System() takes the place of
// system_font_file.cpp's, whose object the linker then no longer takes from
// the library.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/gfx/font.h"

std::span<const std::uint8_t> BakedFont(std::string_view name);

const Font& Font::System() {
  static const Font font = [] {
    const char* overridePath = std::getenv("CASH5_FONT");
    if (overridePath != nullptr && *overridePath != '\0') return LoadSystemFile(overridePath);
    return FromTable(BakedFont("system_font.bin"));
  }();
  return font;
}
