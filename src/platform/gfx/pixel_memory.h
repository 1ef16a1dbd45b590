#pragma once

#include <cstddef>
#include <new>

// Where the pixels of bitmaps live. A window's backing bitmap is about 900 KB,
// and every fresh 4 KB page of it costs a page fault on its first touch: a
// few hundred faults for each window opened. Large buffers therefore come
// from 2 MB pages where the system offers them (two window-sized buffers to a
// page); small ones from the heap.
void* AllocatePixelMemory(std::size_t bytes);
void FreePixelMemory(void* memory, std::size_t bytes) noexcept;

template <typename T>
struct PixelAllocator {
  using value_type = T;

  PixelAllocator() = default;
  template <typename U>
  explicit PixelAllocator(const PixelAllocator<U>&) {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllocatePixelMemory(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { FreePixelMemory(p, n * sizeof(T)); }

  template <typename U>
  bool operator==(const PixelAllocator<U>&) const {
    return true;
  }
};
