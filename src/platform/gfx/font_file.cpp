// Font files read with FreeType.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_WINFONTS_H

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/gfx/font.h"

namespace {

constexpr const char* kSystemFontPath = "/usr/share/wine/fonts/vgasys.fon";
constexpr int kSystemFontHeight = 16;

struct LibraryCloser {
  void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
struct FaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

// The face of the file at `path`, asking the Windows font driver first: the
// system font is one of its files, and asking every driver in turn whether a
// file is theirs costs more than reading the font.
FT_Face OpenFace(FT_Library lib, const std::string& path) {
  FT_Face face = nullptr;
  if (FT_Module windowsFonts = FT_Get_Module(lib, "winfonts")) {
    FT_Open_Args args{};
    args.flags = FT_OPEN_PATHNAME | FT_OPEN_DRIVER;
    args.pathname = const_cast<FT_String*>(path.c_str());  // FreeType only reads it
    args.driver = windowsFonts;
    if (FT_Open_Face(lib, &args, 0, &face) == 0) return face;
  }
  return FT_New_Face(lib, path.c_str(), 0, &face) == 0 ? face : nullptr;
}

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
  throw FontError("cannot load font " + path + ": " + why);
}

}  // namespace

Font Font::LoadSystemFile(const char* path) {
  const std::string file = path != nullptr && *path != '\0' ? path : kSystemFontPath;
  try {
    return LoadFile(file, kSystemFontHeight);
  } catch (const FontError& e) {
    throw FontError(std::string(e.what()) +
                    " (the system font comes from the Debian package fonts-wine; install it, or point "
                    "CASH5_FONT at a copy of vgasys.fon)");
  }
}

Font Font::LoadFile(const std::string& path, int pixelHeight) {
  FT_Library rawLib = nullptr;
  if (FT_Init_FreeType(&rawLib) != 0) Fail(path, "FreeType could not start");
  std::unique_ptr<FT_LibraryRec_, LibraryCloser> lib(rawLib);

  std::unique_ptr<FT_FaceRec_, FaceCloser> face(OpenFace(lib.get(), path));
  if (face == nullptr) Fail(path, "missing or not a font file");

  // Bitmap fonts are used at one of their own strikes so every pixel is the designer's.
  int strike = -1;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    if (face->available_sizes[i].height == pixelHeight) strike = i;
  }
  if (strike < 0) Fail(path, "no bitmap strike " + std::to_string(pixelHeight) + " pixels high");
  if (FT_Select_Size(face.get(), strike) != 0) Fail(path, "cannot select the bitmap strike");
  // A Windows font file has one charmap indexed by the byte values of its code page.
  if (face->num_charmaps < 1 || FT_Set_Charmap(face.get(), face->charmaps[0]) != 0) {
    Fail(path, "no character map");
  }

  FT_UInt defaultIndex = 0;
  FT_WinFNT_HeaderRec header;
  if (FT_Get_WinFNT_Header(face.get(), &header) == 0) {
    defaultIndex = FT_Get_Char_Index(face.get(), header.first_char + header.default_char);
  }
  int ascent = static_cast<int>(face->size->metrics.ascender >> 6);

  Font font;
  font.height_ = pixelHeight;
  font.glyphs_.resize(256);
  for (int c = 0; c < 256; ++c) {
    FT_UInt index = FT_Get_Char_Index(face.get(), static_cast<FT_ULong>(c));
    if (index == 0) index = defaultIndex;
    if (FT_Load_Glyph(face.get(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
      Fail(path, "cannot render character " + std::to_string(c));
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    Glyph& g = font.glyphs_[static_cast<std::size_t>(c)];
    g.advance = static_cast<int>(slot->advance.x >> 6);
    g.ink.assign(InkIndex(g.advance, 0, pixelHeight), 0);
    // Only the part of the glyph's bitmap inside its cell is walked, row by
    // row: all 256 glyphs are unpacked at every start, and testing each pixel
    // against the cell was a third of what loading the font cost.
    const int top = ascent - slot->bitmap_top;
    const int left = slot->bitmap_left;
    const int firstRow = std::max(0, -top);
    const int lastRow = std::min(static_cast<int>(bm.rows), pixelHeight - top);
    const int firstCol = std::max(0, -left);
    const int lastCol = std::min(static_cast<int>(bm.width), g.advance - left);
    const bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
    for (int row = firstRow; row < lastRow; ++row) {
      const unsigned char* bits = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
      std::uint8_t* ink = g.ink.data() + InkIndex(g.advance, 0, top + row);
      if (mono) {
        for (int col = firstCol; col < lastCol; ++col)
          ink[left + col] = bits[col >> 3] >> (7 - (col & 7)) & 1;
      } else {
        for (int col = firstCol; col < lastCol; ++col) ink[left + col] = bits[col] >= 128 ? 1 : 0;
      }
    }
  }
  // The figure space is a blank cell exactly as wide as a digit.
  Glyph& figure = font.glyphs_[static_cast<unsigned char>(kFigureSpace)];
  figure.advance = font.glyphs_['0'].advance;
  figure.ink.assign(InkIndex(figure.advance, 0, pixelHeight), 0);
  return font;
}
