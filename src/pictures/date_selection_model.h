#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/draw_numbers.h"

class DrawStore;

// The three date selection windows: the chart's end date, the draw to enter
// or change, the graph's start date.
enum class DateWindowKind { Chart, Entry, Graph };

std::string_view DateWindowCaption(DateWindowKind kind);

// The program-wide cursor variables. In the entry date window
// drawCursor = entryDrawCount - 313 + recentCursor holds at all times.
struct DateCursor {
  std::int16_t drawCursor = 0;      // DrawCursor: history index of the chosen draw
  std::int16_t cursorLimit = 0;     // CursorLimit: DrawCount when the chart or graph window opened
  std::int16_t recentCursor = 0;    // RecentCursor: position in RecentDraws, 313 = the next draw
  std::int16_t entryDrawCount = 0;  // EntryDrawCount: DrawCount when the entry window opened
  bool operator==(const DateCursor&) const = default;
};

// What a window's constructor sets: the chart window opens at the latest draw,
// the graph window at the first, the entry window at the latest stored draw.
// Variables a kind does not set keep their values from `current`.
DateCursor OpeningCursor(DateWindowKind kind, std::int16_t drawCount, const DateCursor& current);

// The navigation commands: buttons 1021..1026 and the menu items 301..304
// ("Go Back") and 401..404 ("Go Forward"). Returns the new cursor, or nothing
// when the window has no such command. A move at a bound returns the cursor
// unchanged; it still asks for the date area to be redrawn.
//
// The entry window reaches position 313 only while the next draw has a date:
// once EntryDrawCount is past the calendar's last index, it stops at 312.
std::optional<DateCursor> NavigateDateCursor(DateWindowKind kind, int command, const DateCursor& cursor);

// The texts of the chosen draw, rewritten every time the date area is drawn.
struct SelectedDate {
  std::string selectedDateText;     // DrawDateText(DrawCursor, 1)
  std::string selectedDateCaption;  // DrawDateCaption(DrawCursor)
  bool operator==(const SelectedDate&) const = default;
};
SelectedDate SelectedDateOf(const DateCursor& cursor);

// The draw whose numbers the date area shows: the recent position in the
// entry window, else the history index.
DrawNumbers DateAreaNumbers(const DrawStore& store, DateWindowKind kind, const DateCursor& cursor);

// The calendar's prompt line of each kind of window.
struct CalendarPrompt {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::string_view text;
};
CalendarPrompt CalendarPromptFor(DateWindowKind kind);
