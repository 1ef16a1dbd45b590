#include "pictures/draw_entry_picture.h"

#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "platform/gfx/font.h"

namespace {

// The right end (exclusive) of the status line's field, short of the buttons.
constexpr int kStatusFieldRight = 350;

bool IsNumber(int n) {
  return n >= 1 && n <= 35;
}

}  // namespace

void PaintDrawEntry(Canvas& canvas, std::string_view selectedDateText) {
  canvas.Frame(1, 1, 636, 438, 3, Colour::kRed);
  canvas.TextColor(Colour::kDarkBlue);
  canvas.Box(355, 244, 630, 332, 5, Colour::kRed);
  canvas.Text(373, 260, "Use  Left Mouse Button  to  Select  or");
  canvas.Text(373, 280, "Deselect  Numbers.    Unwanted  Old");
  canvas.Text(373, 300, "Numbers Should be First Deselected.");
  canvas.Text(41, 7, "Enter New Data for:");
  canvas.TextColor(Colour::kYellow);
  canvas.Text(80, 33, selectedDateText);
  for (int j = 1; j <= 5; ++j) canvas.Box(52 * j, 67, 52 * j + 38, 103, 3, Colour::kRed);
  canvas.TextColor(Colour::kDarkBlue);
  for (int i = 0; i <= 6; ++i) {
    for (int k = 0; k <= 4; ++k) {
      canvas.Frame(41 * k + 74, 39 * i + 141, 41 * k + 111, 39 * i + 176, 3, Colour::kDarkBlue);
      canvas.Text(41 * k + 85, 39 * i + 151, NumberField(7 * k + i + 1, 2));
    }
  }
}

void DrawSelectionMark(Canvas& canvas, std::uint8_t n, Rgb colour) {
  const int k = (n - 1) / 7;
  const int i = (n - 1) % 7;
  canvas.Frame(41 * k + 80, 39 * i + 146, 41 * k + 106, 39 * i + 172, 4, colour);
}

void DrawEntrySlotPart(Canvas& canvas, const DrawNumbers& entryNumbers) {
  for (int j = 1; j <= 5; ++j) {
    canvas.TextColor(Colour::kBlue);
    canvas.Text(52 * j + 6, 77, " " + NumberField(entryNumbers[static_cast<std::size_t>(j - 1)], 2) + " ");
  }
  for (const std::uint8_t n : entryNumbers) {
    if (IsNumber(n)) DrawSelectionMark(canvas, n, Colour::kRed);
  }
  DrawEntryStatusLine(canvas, EntryStatusFor(EntryValid(entryNumbers)));
}

void DrawEntryToggle(Canvas& canvas, const EntryToggle& toggle) {
  if (toggle.deselected) DrawSelectionMark(canvas, *toggle.deselected, Colour::kLightGrey);
  DrawEntrySlotPart(canvas, toggle.entryNumbers);
}

void DrawEntryStatusLine(Canvas& canvas, const EntryStatusLine& status) {
  canvas.TextColor(status.colour);
  canvas.TextInField(status.x, status.y, status.text, kStatusFieldRight);
}
