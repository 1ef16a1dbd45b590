// Pixel memory on Linux: buffers of a quarter megabyte or more are placed in
// 2 MB aligned mappings marked for transparent huge pages, so the kernel
// backs each with one huge page (one fault) instead of hundreds of small ones.
// A buffer up to half a huge page shares its mapping with one other.

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <mutex>

#include "platform/gfx/pixel_memory.h"

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kSlot = kHugePage / 2;
constexpr std::size_t kSmallest = std::size_t{256} << 10;

std::size_t RoundUpToHugePages(std::size_t bytes) {
  return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

// A mapping of `size` bytes (a multiple of kHugePage) starting on a huge page.
void* MapHugePages(std::size_t size) {
  void* raw = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  auto* const start = static_cast<std::byte*>(raw);
  const std::size_t head = (kHugePage - reinterpret_cast<std::uintptr_t>(raw) % kHugePage) % kHugePage;
  std::byte* const memory = start + head;
  if (head > 0) ::munmap(start, head);
  if (head < kHugePage) ::munmap(memory + size, kHugePage - head);
  // Without huge pages (a kernel set to "never") the mapping still works with small ones.
  ::madvise(memory, size, MADV_HUGEPAGE);
  return memory;
}

// A huge page holding two slots. Plain data with no destructor: bitmaps in
// static storage may be freed after everything else is gone.
struct Pair {
  std::byte* base = nullptr;
  std::array<bool, 2> used{};
};

std::mutex pairsMutex;
// Sixteen pairs are more windows than the program ever has open at once.
std::array<Pair, 16> pairs;

void* AllocateSlot() {
  const std::lock_guard lock(pairsMutex);
  Pair* empty = nullptr;
  for (Pair& pair : pairs) {
    if (pair.base == nullptr) {
      if (empty == nullptr) empty = &pair;
      continue;
    }
    for (std::size_t i = 0; i < pair.used.size(); ++i) {
      if (!pair.used[i]) {
        pair.used[i] = true;
        return pair.base + i * kSlot;
      }
    }
  }
  // Every pair in the table is full: a slot of its own.
  if (empty == nullptr) return MapHugePages(kHugePage);
  empty->base = static_cast<std::byte*>(MapHugePages(kHugePage));
  empty->used = {true, false};
  return empty->base;
}

void FreeSlot(void* memory) {
  const std::lock_guard lock(pairsMutex);
  auto* at = static_cast<std::byte*>(memory);
  for (Pair& pair : pairs) {
    if (pair.base == nullptr || at < pair.base || at >= pair.base + kHugePage) continue;
    pair.used[static_cast<std::size_t>(at - pair.base) / kSlot] = false;
    if (!pair.used[0] && !pair.used[1]) {
      ::munmap(pair.base, kHugePage);
      pair = {};
    }
    return;
  }
  ::munmap(memory, kHugePage);
}

}  // namespace

void* AllocatePixelMemory(std::size_t bytes) {
  if (bytes < kSmallest) return ::operator new(bytes);
  if (bytes <= kSlot) return AllocateSlot();
  return MapHugePages(RoundUpToHugePages(bytes));
}

void FreePixelMemory(void* memory, std::size_t bytes) noexcept {
  if (bytes < kSmallest) {
    ::operator delete(memory);
  } else if (bytes <= kSlot) {
    FreeSlot(memory);
  } else {
    ::munmap(memory, RoundUpToHugePages(bytes));
  }
}
