// The built-in draw data loader fed arbitrary bytes. The trusted loader may
// accept numbers out of range but never a store whose reads or commits leave
// its memory; the checked loader the program uses accepts only a store that
// keeps every rule the readers rely on.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "data/draw_store.h"

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

// Reads every draw and commits at the first, latest and next position, as the
// analyses and the entry window do.
void Use(DrawStore store) {
  const int count = store.DrawCount();
  unsigned sum = 0;
  for (int i = 0; i < count; ++i) sum += store.HistoryDraw(static_cast<std::int16_t>(i))[0];
  for (int p = 1; p <= kNextPosition; ++p) sum += store.RecentDraw(static_cast<std::int16_t>(p))[4];
  Require(store.RecentDraw(kNextPosition) == kMissingDraw);
  const DrawNumbers entered{static_cast<std::uint8_t>(sum % 31 + 1), 32, 33, 34, 35};
  for (const std::int16_t p : {std::int16_t{1}, kRecentCount, kNextPosition}) {
    const DrawChange change = store.ChangeFor(p, entered);
    if (store.CommitDraw(p, entered).empty()) {
      Require(store.HistoryDraw(change.index) == entered);
      Require(!change.appended || store.RecentDraw(kRecentCount) == entered);
    } else {
      Require(change.appended && store.DrawCount() == kMaxDrawCount);
    }
  }
}

bool InRange(const DrawNumbers& d) {
  for (const std::uint8_t n : d) {
    if (n > 35) return false;
  }
  return true;
}

void CheckRules(const DrawStore& store) {
  const int count = store.DrawCount();
  Require(count >= kRecentCount && count <= kMaxDrawCount);
  for (int i = 0; i < count; ++i) Require(InRange(store.HistoryDraw(static_cast<std::int16_t>(i))));
  for (int p = 1; p <= kRecentCount; ++p) {
    Require(store.RecentDraw(static_cast<std::int16_t>(p)) ==
            store.HistoryDraw(static_cast<std::int16_t>(count - kNextPosition + p)));
  }
  Require(store.LatestSlot() == (count - 1) % kRecentCount + 1);
  Require(store.RingPasses() == (count - 1) / kRecentCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  try {
    Use(DrawStore::FromLayout(bytes));
  } catch (const std::invalid_argument&) {
  }
  try {
    const DrawStore store = DrawStore::FromCheckedLayout(bytes);
    CheckRules(store);
    Use(store);
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
