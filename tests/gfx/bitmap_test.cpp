#include "platform/gfx/bitmap.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Every pixel takes the fill, whatever the shape, when made and when filled
// again (pixels are filled as doubling blocks).
TEST(Bitmap, EveryPixelTakesTheFill) {
  const Rgb teal{0, 128, 128};
  const Rgb navy{0, 0, 128};
  const struct {
    int width;
    int height;
  } sizes[] = {{1, 1}, {1, 7}, {7, 1}, {3, 5}, {640, 480}};
  for (const auto& [w, h] : sizes) {
    Bitmap b(w, h, teal);
    ASSERT_EQ(b.Pixels().size(), static_cast<std::size_t>(w) * h) << w << "x" << h;
    int others = 0;
    for (Rgb p : b.Pixels()) others += p != teal;
    EXPECT_EQ(others, 0) << w << "x" << h;
    // Filled again, as the screen is before each composition.
    b.Pixels().Fill(navy);
    others = 0;
    for (Rgb p : b.Pixels()) others += p != navy;
    EXPECT_EQ(others, 0) << w << "x" << h << ", filled again";
  }
  EXPECT_EQ(Bitmap(4, 2).Pixel(3, 1), Rgb{});
  EXPECT_TRUE(Bitmap(0, 5, teal).Pixels().empty());
  EXPECT_TRUE(Bitmap(5, 0, teal).Pixels().empty());
  EXPECT_THROW(Bitmap(-1, 5), std::invalid_argument);
}

}  // namespace
