// Decodes a picture resource at build time into the form the program holds
// built in, so that it needs no PNG decode when it starts:
//
//   bake-picture resources/TK.png out/TK.rgb
//
// The baked form: the width and the height as 32-bit little-endian numbers,
// then the pixels, row by row from the top, three bytes each (red, green, blue).

#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/gfx/png.h"

namespace {

void PutLittleEndian32(std::ofstream& out, int value) {
  const auto v = static_cast<std::uint32_t>(value);
  const char bytes[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                         static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
  out.write(bytes, sizeof bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bake-picture IN.png OUT.rgb\n");
    return 2;
  }
  try {
    const Bitmap picture = ReadPng(argv[1]);
    static_assert(sizeof(Rgb) == 3, "pixels are written as they lie in memory");
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    PutLittleEndian32(out, picture.Width());
    PutLittleEndian32(out, picture.Height());
    out.write(reinterpret_cast<const char*>(picture.Pixels().data()),
              static_cast<std::streamsize>(picture.Pixels().size() * sizeof(Rgb)));
    out.close();
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake-picture: %s\n", e.what());
    return 1;
  }
  return 0;
}
