#include "pictures/date_selection_model.h"

#include "commands/command_ids.h"
#include "data/draw_calendar.h"
#include "data/draw_store.h"

namespace {

// The draws each "Go Back" and "Go Forward" item moves, in menu order.
constexpr int kJumpCount = Cm::kGoBackLast - Cm::kGoBackFirst + 1;
constexpr int kJumps[kJumpCount] = {100, 200, 500, 1000};

std::int16_t I16(int v) {
  return static_cast<std::int16_t>(v);
}

// Where a history move takes the cursor, or nothing for a command that is no move.
std::optional<int> MovedHistoryCursor(int command, const DateCursor& c) {
  // Computed in int: cu + n and cursorLimit - n stay within 16 bits only because of the
  // guards, which read more plainly without casts in between.
  const int cu = c.drawCursor;
  const int last = c.cursorLimit - 1;
  switch (command) {
    case Id::kOneDrawBack:
      return cu > 0 ? cu - 1 : cu;
    case Id::kOneDrawAhead:
      return cu < last ? cu + 1 : cu;
    case Id::kEightDrawsBack:
      return cu > 7 ? cu - 8 : 0;
    case Id::kEightDrawsAhead:
      return cu < c.cursorLimit - 8 ? cu + 8 : last;
    case Id::kFirstEnteredDraw:
      return 0;
    case Id::kLastEnteredDraw:
      return last;
    default:
      if (command >= Cm::kGoBackFirst && command < Cm::kGoBackFirst + kJumpCount) {
        const int n = kJumps[command - Cm::kGoBackFirst];
        return cu >= n ? cu - n : 0;
      }
      if (command >= Cm::kGoForwardFirst && command < Cm::kGoForwardFirst + kJumpCount) {
        const int n = kJumps[command - Cm::kGoForwardFirst];
        return cu < c.cursorLimit - n ? cu + n : last;
      }
      return std::nullopt;
  }
}

std::optional<DateCursor> NavigateHistory(int command, DateCursor c) {
  const std::optional<int> next = MovedHistoryCursor(command, c);
  if (!next) return std::nullopt;
  c.drawCursor = I16(*next);
  return c;
}

std::optional<DateCursor> NavigateRecent(int command, DateCursor c) {
  const int e = c.entryDrawCount;
  // The next draw (history index e) needs a date; when e is past the calendar's last
  // index there is none, and the window stays among the stored draws.
  const int top = e <= kLastCalendarIndex ? kNextPosition : kRecentCount;
  int p = c.recentCursor;
  switch (command) {
    case Id::kOneDrawBack:
      p = p > 1 ? p - 1 : p;
      break;
    case Id::kOneDrawAhead:
      p = p < top ? p + 1 : p;
      break;
    case Id::kEightDrawsBack:
      p = p > 8 ? p - 8 : 1;
      break;
    case Id::kEightDrawsAhead:
      p = p < top - 7 ? p + 8 : top;
      break;
    case Id::kLastEnteredDraw:
      p = kRecentCount;
      break;
    default:
      return std::nullopt;
  }
  c.recentCursor = I16(p);
  c.drawCursor = I16(e - kNextPosition + p);
  return c;
}

}  // namespace

std::string_view DateWindowCaption(DateWindowKind kind) {
  switch (kind) {
    case DateWindowKind::Chart:
      return "Frequency Chart - Select Date";
    case DateWindowKind::Entry:
      return "Enter New or Change Old Data - Select Date";
    case DateWindowKind::Graph:
      return "Archives - Trend Graph Select Date";
  }
  return {};
}

DateCursor OpeningCursor(DateWindowKind kind, std::int16_t drawCount, const DateCursor& current) {
  DateCursor c = current;
  switch (kind) {
    case DateWindowKind::Chart:
      c.drawCursor = I16(drawCount - 1);
      c.cursorLimit = drawCount;
      break;
    case DateWindowKind::Entry:
      c.recentCursor = kRecentCount;
      c.entryDrawCount = drawCount;
      c.drawCursor = I16(drawCount - 1);
      break;
    case DateWindowKind::Graph:
      c.drawCursor = 0;
      c.cursorLimit = drawCount;
      break;
  }
  return c;
}

std::optional<DateCursor> NavigateDateCursor(DateWindowKind kind, int command, const DateCursor& cursor) {
  return kind == DateWindowKind::Entry ? NavigateRecent(command, cursor) : NavigateHistory(command, cursor);
}

SelectedDate SelectedDateOf(const DateCursor& cursor) {
  return {DrawDateText(cursor.drawCursor, 1), DrawDateCaption(cursor.drawCursor)};
}

DrawNumbers DateAreaNumbers(const DrawStore& store, DateWindowKind kind, const DateCursor& cursor) {
  if (kind == DateWindowKind::Entry) return store.RecentDraw(cursor.recentCursor);
  return store.HistoryDraw(cursor.drawCursor);
}

CalendarPrompt CalendarPromptFor(DateWindowKind kind) {
  switch (kind) {
    case DateWindowKind::Chart:
      return CalendarPrompt{330, 276, "Select End-Date for the Chart using Calendar"};
    case DateWindowKind::Entry:
      return CalendarPrompt{350, 276, "Please use Calendar to Select the Date"};
    case DateWindowKind::Graph:
      return CalendarPrompt{324, 276, "Select Start-Date for the Graph using Calendar"};
  }
  return {};
}
