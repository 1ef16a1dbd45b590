// Scales the icon to one of the sizes of the desktop's icon theme, pixel by
// pixel without smoothing (nearest neighbour), so the pixel art stays sharp:
//
//   scale-icon resources/TK.png 48 out/48/com.tesk.Cash5.png

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/gfx/png.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: scale-icon IN.png SIZE OUT.png\n");
    return 2;
  }
  try {
    const Bitmap icon = ReadPng(argv[1]);
    const int size = std::stoi(argv[2]);
    if (size < 1 || size > 4096) throw std::runtime_error("size out of range: " + std::string(argv[2]));
    Bitmap scaled(size, size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x)
        scaled.SetPixel(x, y, icon.Pixel(x * icon.Width() / size, y * icon.Height() / size));
    }
    WritePng(argv[3], scaled);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scale-icon: %s\n", e.what());
    return 1;
  }
  return 0;
}
