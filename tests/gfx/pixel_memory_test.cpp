#include "platform/gfx/pixel_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Buffer {
  std::uint8_t* bytes;
  std::size_t size;
  std::uint8_t mark;
};

void Mark(const Buffer& b) {
  b.bytes[0] = b.mark;
  b.bytes[b.size / 2] = b.mark;
  b.bytes[b.size - 1] = b.mark;
}

bool Marked(const Buffer& b) {
  return b.bytes[0] == b.mark && b.bytes[b.size / 2] == b.mark && b.bytes[b.size - 1] == b.mark;
}

// Heap-sized, shared-page-sized and larger buffers, more of them than the
// shared huge pages have room for, each keep what was written to them while
// the others come and go, and freed room is used again.
TEST(PixelMemory, BuffersOfEverySizeStayApart) {
  const std::size_t sizes[] = {64,      4095,          4096,     4097, 200'000, 640 * 480 * 3,
                               2 << 20, (2 << 20) + 1, 3'000'000};
  std::vector<Buffer> live;
  std::uint8_t mark = 1;
  auto allocate = [&](std::size_t size) {
    Buffer b{static_cast<std::uint8_t*>(AllocatePixelMemory(size)), size, mark++};
    Mark(b);
    live.push_back(b);
  };
  for (std::size_t size : sizes) allocate(size);
  for (int i = 0; i < 20; ++i) allocate(640 * 480 * 3);
  for (const Buffer& b : live) EXPECT_TRUE(Marked(b)) << b.size;

  // Free every other one, from the back, then fill the gaps again.
  for (std::size_t i = live.size(); i-- > 0;) {
    if (i % 2 == 0) continue;
    FreePixelMemory(live[i].bytes, live[i].size);
    live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (int i = 0; i < 14; ++i) allocate(i % 3 == 0 ? 3'000'000 : 640 * 480 * 3);
  for (const Buffer& b : live) EXPECT_TRUE(Marked(b)) << b.size;
  for (const Buffer& b : live) FreePixelMemory(b.bytes, b.size);
}

}  // namespace
