#include "platform/gfx/font.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(SystemFont, HasTheMetricsTheLayoutsWereMadeFor) {
  const Font& font = Font::System();
  EXPECT_EQ(font.Height(), 16);
  EXPECT_EQ(font.TextWidth("Tested Number:"), 103);
  EXPECT_EQ(font.TextWidth("Reg.Factor="), 78);
  EXPECT_EQ(font.TextWidth("Cor="), 30);
  EXPECT_EQ(font.Advance(' '), 4);
  for (char digit = '0'; digit <= '9'; ++digit)
    EXPECT_EQ(font.Advance(static_cast<unsigned char>(digit)), 8) << digit;
}

TEST(SystemFont, FigureSpaceIsABlankAsWideAsADigit) {
  const Font& font = Font::System();
  auto figure = static_cast<unsigned char>(kFigureSpace);
  ASSERT_EQ(font.Advance(figure), font.Advance('0'));
  for (int y = 0; y < font.Height(); ++y) {
    for (int x = 0; x < font.Advance(figure); ++x) EXPECT_FALSE(font.Ink(figure, x, y)) << x << "," << y;
  }
}

TEST(SystemFont, GlyphsHaveInkWhereExpected) {
  const Font& font = Font::System();
  auto inkCount = [&](unsigned char c) {
    int n = 0;
    for (int y = 0; y < font.Height(); ++y)
      for (int x = 0; x < font.Advance(c); ++x) n += font.Ink(c, x, y) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(inkCount(' '), 0);
  EXPECT_GT(inkCount('W'), 20);
  // The ink of '-' lies on one band of rows near the middle of the cell.
  int firstRow = -1, lastRow = -1;
  for (int y = 0; y < font.Height(); ++y) {
    for (int x = 0; x < font.Advance('-'); ++x) {
      if (font.Ink('-', x, y)) {
        if (firstRow < 0) firstRow = y;
        lastRow = y;
      }
    }
  }
  EXPECT_GE(firstRow, 5);
  EXPECT_LE(lastRow, 10);
}

TEST(FontFile, MissingFileNamesTheFileAndThePackage) {
  try {
    (void)Font::LoadFile("/nonexistent/vgasys.fon", 16);
    FAIL() << "no FontError";
  } catch (const FontError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/vgasys.fon"), std::string::npos) << e.what();
  }
}

TEST(FontFile, AStrikeOfAnotherHeightIsRefused) {
  EXPECT_THROW((void)Font::LoadFile("/usr/share/wine/fonts/vgasys.fon", 13), FontError);
}
