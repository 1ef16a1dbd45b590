#include "platform/gfx/font.h"

#include <gtest/gtest.h>

#include <cstdio>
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

// Font::System() loads once per process, so these run it in a fresh child.
TEST(SystemFontDeathTest, MissingFileNamesThePackage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("CASH5_FONT", "/nonexistent/system.fon", 1);
        try {
          (void)Font::System();
        } catch (const FontError& e) {
          std::fputs(e.what(), stderr);
          std::exit(3);
        }
        std::exit(0);
      },
      testing::ExitedWithCode(3), "/nonexistent/system\\.fon.*fonts-wine");
}

TEST(SystemFontDeathTest, EnvironmentOverridesTheFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Another 16-pixel font of the same package, with other widths.
  const std::string other = "/usr/share/wine/fonts/sseriff.fon";
  int otherWidth = Font::LoadFile(other, 16).TextWidth("Tested Number:");
  ASSERT_NE(otherWidth, 103);
  EXPECT_EXIT(
      {
        setenv("CASH5_FONT", other.c_str(), 1);
        std::exit(Font::System().TextWidth("Tested Number:") == otherWidth ? 4 : 5);
      },
      testing::ExitedWithCode(4), "");
}
