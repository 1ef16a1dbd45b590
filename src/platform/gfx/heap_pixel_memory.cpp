// Pixel memory where there are no huge pages to ask for (the web edition):
// the heap.

#include "platform/gfx/pixel_memory.h"

void* AllocatePixelMemory(std::size_t bytes) {
  return ::operator new(bytes);
}

void FreePixelMemory(void* memory, std::size_t /*bytes*/) noexcept {
  ::operator delete(memory);
}
