#pragma once

#include <cstddef>

// Where the pixels of bitmaps live, and the palette indexes of a picture
// being written as PNG: on the heap. A window's backing bitmap is
// about 900 KB, and every fresh 4 KB page of it costs a page fault on its
// first touch, a few hundred for each window opened. The batch renderer
// cash5-replay, built with CASH5_HUGE_PAGE_PIXELS, has these two functions
// from huge_page_pixel_memory.cpp instead: buffers of a page or more share
// 2 MB pages, one fault each, which makes a one-picture script about 1.7 ms
// (a fifth) faster for 1.8 MB more peak memory. The interactive program does
// not use them: a huge page's fault may wait on the kernel compacting memory,
// a stall a window opening on a busy desktop must not have.
void* AllocatePixelMemory(std::size_t bytes);
void FreePixelMemory(void* memory, std::size_t bytes) noexcept;
