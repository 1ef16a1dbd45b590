// Pixel memory on the heap: where there are no huge pages to ask for (the
// web edition), and where every buffer's bounds are to be checked (the
// sanitizer, fuzzing and valgrind builds).

#include "platform/gfx/pixel_memory.h"

void* AllocatePixelMemory(std::size_t bytes) {
  return ::operator new(bytes);
}

void FreePixelMemory(void* memory, std::size_t /*bytes*/) noexcept {
  ::operator delete(memory);
}
