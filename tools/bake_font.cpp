// Writes the system font's glyphs as a table of bytes, for a build of the
// program that reads no font file at run time:
//
//   bake-font out/system_font.bin
//
// The glyphs are the ones the program draws natively (CASH5_FONT is honoured).

#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gfx/font.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bake-font OUT\n");
    return 2;
  }
  try {
    const std::vector<std::uint8_t> table = Font::System().Table();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(table.data()), static_cast<std::streamsize>(table.size()));
    out.close();
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake-font: %s\n", e.what());
    return 1;
  }
  return 0;
}
