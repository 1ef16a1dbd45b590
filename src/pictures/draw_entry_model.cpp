#include "pictures/draw_entry_model.h"

#include <algorithm>
#include <utility>

#include "canvas/palette.h"
#include "data/draw_store.h"

namespace {

constexpr int kHighest = 35;

bool IsNumber(int n) {
  return n >= 1 && n <= kHighest;
}

// Ascending by exchanges; the empty slots (0) come first.
void SortSlots(DrawNumbers& slots) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    for (std::size_t k = i + 1; k < slots.size(); ++k) {
      if (slots[i] > slots[k]) std::swap(slots[i], slots[k]);
    }
  }
}

}  // namespace

DrawNumbers OpenEntryNumbers(const DrawNumbers& chosenDraw) {
  DrawNumbers slots{};
  bool seen[kHighest + 1] = {};
  for (std::size_t j = 0; j < chosenDraw.size(); ++j) {
    const int n = chosenDraw[j];
    if (!IsNumber(n) || seen[n]) continue;
    seen[n] = true;
    slots[j] = chosenDraw[j];
  }
  SortSlots(slots);
  return slots;
}

bool ClickAsksForToggle(std::int16_t x, std::int16_t y) {
  return x > 73 && x < 300 && y > 142 && y < 411;
}

std::optional<std::uint8_t> EntryHitNumber(std::int16_t x, std::int16_t y) {
  // Trunc toward zero, as the grid's pitch was laid out: a press just left of
  // or above the grid still truncates to column or row 0.
  const int column = static_cast<int>((x - 73) / 41.0);
  const int row = static_cast<int>((y - 140) / 39.0);
  if (column < 0 || column > 4 || row < 0 || row > 6) return std::nullopt;
  return static_cast<std::uint8_t>(7 * column + row + 1);
}

EntryToggle ToggleEntryNumber(const DrawNumbers& entryNumbers, std::optional<std::uint8_t> hit) {
  EntryToggle result{entryNumbers, std::nullopt};
  if (hit) {
    DrawNumbers& slots = result.entryNumbers;
    const auto selected = std::find(slots.begin(), slots.end(), *hit);
    if (selected != slots.end()) {
      *selected = 0;
      result.deselected = *hit;
    } else if (const auto empty = std::find(slots.begin(), slots.end(), 0); empty != slots.end()) {
      *empty = *hit;
    }
  }
  SortSlots(result.entryNumbers);
  return result;
}

bool EntryValid(const DrawNumbers& entryNumbers) {
  bool seen[kHighest + 1] = {};
  for (const std::uint8_t n : entryNumbers) {
    if (!IsNumber(n) || seen[n]) return false;
    seen[n] = true;
  }
  return true;
}

EntryStatusLine EntryStatusFor(bool entryValid) {
  if (entryValid) return {54, 114, Colour::kBlue, "    Data is VALID and CAN be Saved   "};
  return {57, 114, Colour::kRed, "Data is INVALID and CAN'T be Saved"};
}

EntryStatusLine EntryRefusedStatus() {
  return {57, 114, Colour::kRed, "No Date for this Draw: CAN'T be Saved"};
}

DateCursor CursorAfterCommit(const DateCursor& cursor, std::int16_t drawCountAfter) {
  if (cursor.recentCursor != kNextPosition) return cursor;
  DateCursor c = cursor;
  c.entryDrawCount = drawCountAfter;
  c.recentCursor = kRecentCount;
  return c;
}
