#pragma once

#include <cstddef>

// Where the pixels of bitmaps live. A window's backing bitmap is about 900 KB,
// and every fresh 4 KB page of it costs a page fault on its first touch: a
// few hundred faults for each window opened. Buffers of a page or more
// therefore share 2 MB pages where the system offers them; smaller ones come
// from the heap.
void* AllocatePixelMemory(std::size_t bytes);
void FreePixelMemory(void* memory, std::size_t bytes) noexcept;
