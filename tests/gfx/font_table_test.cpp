#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/gfx/font.h"

// The table the web edition is built with must give back every glyph as read
// from the font file, the figure space included.
TEST(FontTable, GivesBackEveryGlyphOfTheSystemFont) {
  const Font& font = Font::System();
  const Font baked = Font::FromTable(font.Table());
  ASSERT_EQ(baked.Height(), font.Height());
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    ASSERT_EQ(baked.Advance(byte), font.Advance(byte)) << "character " << c;
    for (int y = 0; y < font.Height(); ++y) {
      for (int x = 0; x < font.Advance(byte); ++x) {
        ASSERT_EQ(baked.Ink(byte, x, y), font.Ink(byte, x, y))
            << "character " << c << " at " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(baked.Table(), font.Table());
}

TEST(FontTable, ATableCutShortIsRefused) {
  const std::vector<std::uint8_t> table = Font::System().Table();
  for (const std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{2}, table.size() - 1}) {
    const std::vector<std::uint8_t> cut(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(Font::FromTable(cut), FontError) << "length " << length;
  }
}
