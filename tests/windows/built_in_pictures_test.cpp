#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/gfx/png.h"
#include "windows/resources.h"

namespace {

// The pictures are built in already decoded: each is its PNG file's pixels.
TEST(BuiltInPictures, AreThePixelsOfTheirFiles) {
  for (const char* name : {"BITMAP_1", "TK"}) {
    const Bitmap file = ReadPng(std::string(CASH5_SOURCE_DIR) + "/resources/" + name + ".png");
    EXPECT_EQ(LoadBitmapResource(name), file) << name;
  }
  EXPECT_EQ(&LoadBitmapResource("tk"), &LoadBitmapResource("TK"));
  EXPECT_THROW(LoadBitmapResource("BITMAP_2"), std::runtime_error);
}

}  // namespace
