#include "data/iso_date_walk.h"

IsoDateWalk::IsoDateWalk() : date_(DateOfDraw(0)) {
  WriteDate();
}

IsoDateWalk::IsoDateWalk(const GameCalendar& calendar) : calendar_(&calendar), date_(calendar.DateOfDraw(0)) {
  WriteDate();
}

void IsoDateWalk::WriteDate() {
  text_[4] = '-';
  text_[7] = '-';
  WriteYearAndMonth(date_);
  WriteTwoDigits(text_ + 8, date_.day);
}

void IsoDateWalk::WriteYearAndMonth(const DrawDate& date) {
  WriteTwoDigits(text_, date.year / 100);
  WriteTwoDigits(text_ + 2, date.year % 100);
  WriteTwoDigits(text_ + 5, date.month);
}
