#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "data/draw_calendar.h"
#include "data/game_calendar.h"

// The ISO date text "YYYY-MM-DD" of draw 0, 1, 2, ... in turn; only the fields
// that change are written again, since a whole history is walked this way.
// Next is inline: reading a history takes a step for every row.
class IsoDateWalk {
 public:
  // The draws of the default game.
  IsoDateWalk();
  // The draws of calendar's game; the walk keeps a reference to calendar.
  explicit IsoDateWalk(const GameCalendar& calendar);

  void Next() {
    const DrawDate next = calendar_ != nullptr ? calendar_->DateOfNextDraw(date_) : DateOfNextDraw(date_);
    if (next.month != date_.month) WriteYearAndMonth(next);
    WriteTwoDigits(text_ + 8, next.day);
    date_ = next;
  }

  const char* Text() const { return text_; }
  static constexpr std::size_t kSize = 10;

 private:
  // Each part is written with one two-byte store, so that a reader loading
  // the text in wider words has it forwarded from the store.
  static void WriteTwoDigits(char* out, int value) {
    static constexpr std::string_view kTwoDigits =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    std::memcpy(out, kTwoDigits.data() + std::size_t{2} * static_cast<std::size_t>(value), 2);
  }
  void WriteYearAndMonth(const DrawDate& date);
  void WriteDate();

  const GameCalendar* calendar_ = nullptr;  // none for the default game
  DrawDate date_;
  char text_[kSize];
};
