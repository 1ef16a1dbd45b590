#pragma once

#include <cstddef>

// Where the pixels of bitmaps live. A window's backing bitmap is about 900 KB,
// and every fresh 4 KB page of it costs a page fault on its first touch: a
// few hundred faults for each window opened. In the native build, buffers of
// a page or more therefore share 2 MB pages where the system offers them and
// smaller ones come from the heap; the web edition and the checking builds
// (sanitizers, fuzzing, valgrind) keep every buffer on the heap.
void* AllocatePixelMemory(std::size_t bytes);
void FreePixelMemory(void* memory, std::size_t bytes) noexcept;
