#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/draw_numbers.h"
#include "pictures/date_selection_model.h"
#include "platform/gfx/bitmap.h"

// The paint sets EntryClick.x to 1000, outside the grid, so that the slot part
// it ends with hits no number.
inline constexpr std::int16_t kPaintClickX = 1000;

// EntryNumbers as the window opens: the slots of the chosen draw. A stored draw
// that breaks the entry rules (a number outside 1..35, a number twice) opens
// with those slots empty and the rest sorted, so that the user can repair it
// with the mouse; it can never be saved as it is.
DrawNumbers OpenEntryNumbers(const DrawNumbers& chosenDraw);

// Whether a press at EntryClick (x, y) lies in the grid area and so asks for a toggle (command 11118).
bool ClickAsksForToggle(std::int16_t x, std::int16_t y);

// The number under a press: column Trunc((x - 73) / 41), row Trunc((y - 140) / 39);
// a number only for columns 0..4 and rows 0..6.
std::optional<std::uint8_t> EntryHitNumber(std::int16_t x, std::int16_t y);

// A toggle's outcome: the new slots and the number deselected, whose
// selection mark the redraw wipes out in light grey.
struct EntryToggle {
  DrawNumbers entryNumbers{};
  std::optional<std::uint8_t> deselected;
  bool operator==(const EntryToggle&) const = default;
};
// Deselects the hit number, or puts it in the first empty slot (a sixth number
// changes nothing), then sorts the slots ascending with the empty ones first.
EntryToggle ToggleEntryNumber(const DrawNumbers& entryNumbers, std::optional<std::uint8_t> hit);

// EntryValid: five different numbers 1..35, no slot empty.
bool EntryValid(const DrawNumbers& entryNumbers);

// The line under the slots that says whether the draw can be saved.
struct EntryStatusLine {
  std::int16_t x = 0;
  std::int16_t y = 0;
  Rgb colour{};
  std::string_view text;
  bool operator==(const EntryStatusLine&) const = default;
};
EntryStatusLine EntryStatusFor(bool entryValid);
// Shown when the store refuses a complete draw (a new draw past the
// calendar's last day); nothing was saved.
EntryStatusLine EntryRefusedStatus();

// The cursor variables after a commit: an append (RecentCursor was 313) makes
// EntryDrawCount the new DrawCount and RecentCursor 312, and DrawCursor, now
// the index of the latest draw, keeps its value; a change of an old draw
// leaves them as they are.
DateCursor CursorAfterCommit(const DateCursor& cursor, std::int16_t drawCountAfter);
