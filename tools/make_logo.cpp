// Draws the program's pictures: the logo resources/BITMAP_1.png (200 by 187)
// and the icon resources/TK.png (32 by 32), both in the 16 colours of the
// classic VGA palette on the light grey background, written as 4-bit palette
// PNG files. The program only loads them; this tool is run by hand when the
// design changes:
//
//   g++ -std=c++20 -O2 tools/make_logo.cpp $(pkg-config --cflags --libs freetype2 libpng) -o make-logo
//   ./make-logo resources
//
// It needs the system font of fonts-wine and DejaVu Sans Bold of fonts-dejavu-core.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The classic 16-colour VGA palette, by index.
enum Colour : std::uint8_t {
  // The order matters: each enumerator's value is the index written into the PNG and must match
  // its row in kPalette. kRed, for example, is 9, and row 9 is {255, 0, 0}.
  kBlack,
  kDarkRed,
  kDarkGreen,
  kDarkYellow,
  kDarkBlue,
  kDarkMagenta,
  kDarkCyan,
  kLightGrey,
  kDarkGrey,
  kRed,
  kGreen,
  kYellow,
  kBlue,
  kMagenta,
  kCyan,
  kWhite,
};

constexpr std::uint8_t kPalette[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                          {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                          {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                          {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

// 4 by 4 ordered dither thresholds, 0..15.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Between colours a and b at t in 0..1, dithered by the pixel's place.
Colour Dither(Colour a, Colour b, double t, int x, int y) {
  // The sixteen thresholds plus a half run from 0.5 to 15.5, so t = 0 always gives a and t = 1
  // always gives b. At t = 0.5 the left side is 8, which passes thresholds 0 to 7, so half of each
  // 4 by 4 tile takes b.
  return t * 16.0 > kBayer[y & 3][x & 3] + 0.5 ? b : a;
}

class Image {
 public:
  Image(int width, int height, Colour fill)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Points outside the image are dropped, so shapes may overrun its edges without clipping
  // themselves. DrawBall on the icon relies on this, as its loops run to 32 on a picture whose
  // last column is 31.
  void Set(int x, int y, Colour c) {
    if (Inside(x, y)) pixels_[static_cast<std::size_t>(y * width_ + x)] = c;
  }
  // Unlike Set, this does no bounds check; the caller must keep x and y inside the image.
  Colour Get(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

 private:
  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

// A one-bit picture of rendered text, or of anything else cut out of a shape.
struct Mask {
  int width = 0;
  int height = 0;
  // Row by row from the top, width * height entries. At reads every place outside as unset, which
  // lets Grow probe beyond the edges.
  std::vector<bool> bits;
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && bits[static_cast<std::size_t>(y * width + x)];
  }
};

// The mask grown by one pixel in every direction (8-neighbour), for outlines.
Mask Grow(const Mask& m, int by) {
  // The result is wider and higher by 2 * by, and its pixel (x, y) lies over (x - by, y - by) of
  // the source. To line the two up, the source must be painted by pixels further right and down
  // than the grown mask.
  Mask out{m.width + 2 * by, m.height + 2 * by, {}};
  out.bits.assign(static_cast<std::size_t>(out.width * out.height), false);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      bool hit = false;
      for (int dy = -by; dy <= by && !hit; ++dy) {
        for (int dx = -by; dx <= by && !hit; ++dx) hit = m.At(x - by + dx, y - by + dy);
      }
      out.bits[static_cast<std::size_t>(y * out.width + x)] = hit;
    }
  }
  return out;
}

// colourAt gets the place within the mask first and then the place in the image, so a gradient can
// follow the shape while its dither pattern stays aligned to the image's grid.
template <typename ColourAt>
void Paint(Image& image, const Mask& m, int left, int top, ColourAt colourAt) {
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      if (m.At(x, y)) image.Set(left + x, top + y, colourAt(x, y, left + x, top + y));
    }
  }
}

// A Colour argument matches both overloads, and the non-template one wins. The lambda does not
// convert to Colour, so the inner call goes to the template and does not recurse.
void Paint(Image& image, const Mask& m, int left, int top, Colour c) {
  Paint(image, m, left, top, [c](int, int, int, int) { return c; });
}

class Font {
 public:
  // pixels == 0 selects the font's own bitmap strike.
  Font(FT_Library lib, const std::string& path, int pixels) {
    if (FT_New_Face(lib, path.c_str(), 0, &face_) != 0) throw std::runtime_error("cannot open " + path);
    // A width of 0 in FT_Set_Pixel_Sizes means the same as the height.
    int error =
        pixels == 0 ? FT_Select_Size(face_, 0) : FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels));
    if (error != 0) throw std::runtime_error("cannot size " + path);
    // A bitmap font file has no Unicode map; its own map is the first.
    if (face_->charmap == nullptr && face_->num_charmaps > 0) FT_Set_Charmap(face_, face_->charmaps[0]);
  }
  ~Font() { FT_Done_Face(face_); }
  // Each Font owns its face; a copy would release the same face twice.
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The text's ink, trimmed to its bounding box; spacing adds pixels between letters.
  Mask Render(const std::string& text, int spacing = 0) const {
    // FreeType gives these metrics in 64ths of a pixel, so the shift by 6 leaves whole pixels: 832
    // becomes 13.
    const int ascent = static_cast<int>(face_->size->metrics.ascender >> 6);
    const int height = static_cast<int>(face_->size->metrics.height >> 6) + 4;
    int width = 4;
    // Four spare columns for each letter, besides the margin, leave room for ink that reaches past
    // its advance. Trim cuts off whatever stays empty.
    for (char c : text) width += Advance(c) + spacing + 4;
    Mask canvas{width, height, std::vector<bool>(static_cast<std::size_t>(width * height), false)};
    int pen = 2;
    for (char c : text) {
      // The face has a single glyph slot, which each load overwrites. The bitmap must be copied to
      // the canvas before another character is loaded; the Advance call after the copy loads the
      // slot again.
      Load(c);
      const FT_Bitmap& bm = face_->glyph->bitmap;
      for (unsigned row = 0; row < bm.rows; ++row) {
        for (unsigned col = 0; col < bm.width; ++col) {
          const unsigned char* bits = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
          // One-bit bitmaps pack eight pixels to a byte with the leftmost in the highest bit:
          // column 10 is bit 5 of byte 1. Other bitmaps are read as one byte a pixel and cut at
          // half coverage.
          bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (bits[col >> 3] >> (7 - (col & 7))) & 1
                                                        : bits[col] >= 128;
          int x = pen + face_->glyph->bitmap_left + static_cast<int>(col);
          // bitmap_top counts upwards from the baseline, which lies at canvas row 2 + ascent. With
          // an ascent of 13 and a bitmap_top of 10, the glyph's first row lands on row 5.
          int y = 2 + ascent - face_->glyph->bitmap_top + static_cast<int>(row);
          if (on && x >= 0 && y >= 0 && x < width && y < height) {
            canvas.bits[static_cast<std::size_t>(y * width + x)] = true;
          }
        }
      }
      pen += Advance(c) + spacing;
    }
    return Trim(canvas);
  }

 private:
  void Load(char c) const {
    // The cast keeps characters above 127 from turning into huge codes where char is signed. A
    // character the map lacks gives index 0, the font's missing-glyph shape, and not an error.
    FT_UInt index = FT_Get_Char_Index(face_, static_cast<unsigned char>(c));
    if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
      throw std::runtime_error(std::string("cannot render '") + c + "'");
    }
  }
  int Advance(char c) const {
    Load(c);
    return static_cast<int>(face_->glyph->advance.x >> 6);
  }
  static Mask Trim(const Mask& m) {
    // The bounds start crossed so that the first set pixel replaces all four. With no ink they
    // stay crossed: the size comes out zero or negative, bits stays empty, and Paint draws
    // nothing.
    int x0 = m.width, y0 = m.height, x1 = -1, y1 = -1;
    for (int y = 0; y < m.height; ++y) {
      for (int x = 0; x < m.width; ++x) {
        if (m.At(x, y)) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
      }
    }
    Mask out{x1 - x0 + 1, y1 - y0 + 1, {}};
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) out.bits.push_back(m.At(x, y));
    }
    return out;
  }

  FT_Face face_ = nullptr;
};

// A lottery ball: a shaded sphere lit from the upper left with a black rim
// and a white disc in front that carries its number.
void DrawBall(Image& image, int cx, int cy, int radius, Colour bright, Colour dark, const Mask& label,
              int discRadius, Colour labelColour) {
  // Image y grows downwards, so negative x and y point to the upper left. The vector's length is
  // about 1, which makes its dot product with the surface normal nearly the cosine of the angle to
  // the light.
  const double lx = -0.5, ly = -0.6, lz = 0.62;
  for (int y = cy - radius; y <= cy + radius; ++y) {
    for (int x = cx - radius; x <= cx + radius; ++x) {
      // The half pixel samples each pixel at its centre, so a ball is 2 * radius pixels wide and
      // not one more. With cx = 16 and radius 16 it covers columns 0 to 31; column 32 gives dx =
      // 16.5 / 16 and is skipped.
      double dx = (x - cx + 0.5) / radius, dy = (y - cy + 0.5) / radius;
      double d2 = dx * dx + dy * dy;
      if (d2 > 1.0) continue;
      double rim = std::sqrt(d2);
      // The rim is about 1.2 pixels thick at any size; for radius 17 it starts at about 0.93 of
      // the radius.
      if (rim > 1.0 - 1.2 / radius) {
        image.Set(x, y, kBlack);
        continue;
      }
      double dz = std::sqrt(1.0 - d2);
      double light = dx * lx + dy * ly + dz * lz;
      Colour c;
      if (light > 0.975) {
        c = kWhite;
      } else if (light > 0.93) {
        c = Dither(bright, kWhite, (light - 0.93) / 0.045, x, y);
      } else if (light > 0.35) {
        c = bright;
      } else if (light > 0.05) {
        // Each dithered band is rescaled to 0..1 so that it meets its plain neighbours without a
        // step. Here light 0.2 gives t = 0.5, an even mix of dark and bright.
        c = Dither(dark, bright, (light - 0.05) / 0.30, x, y);
      } else {
        c = dark;
      }
      image.Set(x, y, c);
    }
  }
  // The disc goes over the finished sphere, and the label over the disc, so this order must stay.
  for (int y = cy - discRadius; y <= cy + discRadius; ++y) {
    for (int x = cx - discRadius; x <= cx + discRadius; ++x) {
      double dx = x - cx + 0.5, dy = y - cy + 0.5;
      double r = std::sqrt(dx * dx + dy * dy);
      if (r > discRadius) continue;
      // The disc curves away from the light at its lower right.
      bool shaded = r > discRadius - 1.5 && dx + dy > discRadius * 0.7;
      // For a disc radius of 10, grey falls on pixels more than 8.5 from the centre whose dx + dy
      // exceeds 7.
      image.Set(x, y, shaded ? kLightGrey : kWhite);
    }
  }
  Paint(image, label, cx - label.width / 2, cy - label.height / 2, labelColour);
}

// A raised panel: white above and left, dark grey below and right.
void Bevel(Image& image, int left, int top, int right, int bottom, int width, bool raised) {
  Colour light = raised ? kWhite : kDarkGrey, shadow = raised ? kDarkGrey : kWhite;
  for (int i = 0; i < width; ++i) {
    for (int x = left + i; x <= right - i; ++x) {
      image.Set(x, top + i, light);
      image.Set(x, bottom - i, shadow);
    }
    // The upright strokes come second and so decide the shared corners: bottom left takes the
    // light colour, top right the shadow.
    for (int y = top + i; y <= bottom - i; ++y) {
      image.Set(left + i, y, light);
      image.Set(right - i, y, shadow);
    }
  }
}

void PaintCentred(Image& image, const Mask& m, int top, Colour c) {
  Paint(image, m, (image.Width() - m.width) / 2, top, c);
}

Image DrawLogo(const Font& system, const Font& big, const Font& ballDigit) {
  Image logo(200, 187, kLightGrey);
  Bevel(logo, 0, 0, 199, 186, 2, true);
  Bevel(logo, 5, 5, 194, 181, 1, false);

  // "Tesk" on a dark blue ribbon.
  for (int y = 10; y <= 29; ++y) {
    for (int x = 10; x <= 189; ++x) logo.Set(x, y, kDarkBlue);
  }
  Mask tesk = system.Render("T e s k   p r e s e n t s");
  PaintCentred(logo, tesk, 14, kYellow);

  // "Cash 5" in big letters: a red-to-yellow face, a black outline and a dark shadow.
  Mask cash = big.Render("Cash 5", 1);
  Mask outline = Grow(cash, 1);
  int left = (logo.Width() - outline.width) / 2, top = 38;
  // Painted from back to front: shadow, outline, then the face. The face sits one pixel in from
  // the outline because Grow added one pixel on each side.
  Paint(logo, outline, left + 3, top + 3, kDarkGrey);
  Paint(logo, outline, left, top, kBlack);
  Paint(logo, cash, left + 1, top + 1, [&](int, int y, int px, int py) {
    // The upper half runs from yellow to red, the lower from red towards dark red. The factor 1.6
    // keeps the lower mix under 0.8, so some red remains at the foot; at t = 0.75 it is 0.4, or 6
    // dark pixels in 16.
    double t = static_cast<double>(y) / cash.height;
    return t < 0.5 ? Dither(kYellow, kRed, t * 2.0, px, py) : Dither(kRed, kDarkRed, (t - 0.5) * 1.6, px, py);
  });

  // A draw of five balls.
  struct Ball {
    int number;
    Colour bright, dark, label;
  };
  const Ball balls[] = {{3, kRed, kDarkRed, kBlack},
                        {11, kYellow, kDarkYellow, kBlack},
                        {19, kGreen, kDarkGreen, kBlack},
                        {27, kCyan, kDarkCyan, kBlack},
                        {35, kMagenta, kDarkMagenta, kBlack}};
  for (int i = 0; i < 5; ++i) {
    // The centres fall at 28, 64, 100, 136 and 172. Each ball is 34 pixels wide, so neighbours
    // stand 2 pixels apart and the row spans columns 11 to 188, inside the sunken frame.
    DrawBall(logo, 100 + (i - 2) * 36, 106, 17, balls[i].bright, balls[i].dark,
             ballDigit.Render(std::to_string(balls[i].number)), 10, balls[i].label);
  }

  // The program's name.
  PaintCentred(logo, system.Render("Lottery Analyzer"), 133, kDarkBlue);
  for (int x = 30; x <= 169; ++x) {
    logo.Set(x, 152, kRed);
    logo.Set(x, 153, kDarkRed);
  }
  PaintCentred(logo, system.Render("5 numbers from 1 to 35"), 160, kBlack);
  return logo;
}

Image DrawIcon(const Font& system) {
  Image icon(32, 32, kLightGrey);
  DrawBall(icon, 16, 16, 16, kRed, kDarkRed, system.Render("TK"), 11, kDarkBlue);
  return icon;
}

void WritePalettePng(const Image& image, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // setjmp returns zero on the first pass. A later libpng error jumps back here with a nonzero
  // value, and the branch frees the writer, closes the file and turns the error into an exception.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    throw std::runtime_error("cannot encode " + path);
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width()), static_cast<png_uint_32>(image.Height()),
               4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = {kPalette[i][0], kPalette[i][1], kPalette[i][2]};
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  // Two pixels share a byte, and an odd width rounds up: 200 pixels take 100 bytes, 33 would take
  // 17.
  std::vector<png_byte> row(static_cast<std::size_t>((image.Width() + 1) / 2));
  for (int y = 0; y < image.Height(); ++y) {
    // The pixels are merged in with |=, so what the previous row left must be cleared first.
    std::fill(row.begin(), row.end(), 0);
    for (int x = 0; x < image.Width(); ++x) {
      // The left pixel of a pair takes the high four bits: kRed (9) followed by kWhite (15) gives
      // 0x9f.
      row[static_cast<std::size_t>(x / 2)] |= static_cast<png_byte>(image.Get(x, y) << (x % 2 == 0 ? 4 : 0));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
    return 2;
  }
  try {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType could not start");
    {
      // The inner block makes the fonts release their faces before FT_Done_FreeType, which would
      // otherwise destroy those faces first.
      Font system(lib, "/usr/share/wine/fonts/vgasys.fon", 0);
      Font big(lib, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 44);
      // The size belongs to the face, so the same font file is opened again for the ball numbers.
      Font ballDigit(lib, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 13);
      std::string folder = argv[1];
      // The folder must already exist, since fopen creates the file but not its directory.
      WritePalettePng(DrawLogo(system, big, ballDigit), folder + "/BITMAP_1.png");
      WritePalettePng(DrawIcon(system), folder + "/TK.png");
    }
    FT_Done_FreeType(lib);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make-logo: %s\n", e.what());
    return 1;
  }
  return 0;
}
