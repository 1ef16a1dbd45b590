#pragma once

#include <cstdint>
#include <string_view>

#include "data/draw_numbers.h"
#include "pictures/draw_entry_model.h"
#include "platform/gfx/bitmap.h"

class Canvas;

// The draw entry window's picture up to its number grid, after the caller
// opened the Canvas on the paint's device context and set EntryClick.x to
// kPaintClickX: the frame, the instruction panel and texts, the date of the
// chosen draw, the five slot boxes and the number grid. The paint ends with
// DrawEntrySlotPart on a Canvas of its own.
void PaintDrawEntry(Canvas& canvas, std::string_view selectedDateText);

// The selection mark of number n (1..35) in the grid; drawn in light grey it
// wipes the red one out.
void DrawSelectionMark(Canvas& canvas, std::uint8_t n, Rgb colour);

// The slot part: the five slots' numbers, the red marks of the selected
// numbers and the status line of EntryValid.
void DrawEntrySlotPart(Canvas& canvas, const DrawNumbers& entryNumbers);

// A toggle's redraw (command 11118): the deselected number's mark wiped out,
// then the slot part.
void DrawEntryToggle(Canvas& canvas, const EntryToggle& toggle);

// A status line drawn in place of the one before it: padded with spaces to
// the edge of the status field, so that no longer line shows through.
void DrawEntryStatusLine(Canvas& canvas, const EntryStatusLine& status);
