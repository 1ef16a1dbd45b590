// The system font read from its file at the first use, for every native
// program but cash5-replay, which has it built in
// (baked_system_font_or_file.cpp).

#include <cstdlib>

#include "platform/gfx/font.h"

const Font& Font::System() {
  static const Font font = LoadSystemFile(std::getenv("CASH5_FONT"));
  return font;
}
