#include "pictures/draw_entry_model.h"

#include <gtest/gtest.h>

#include "canvas/palette.h"

namespace {

std::optional<std::uint8_t> Hit(int x, int y) {
  return EntryHitNumber(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
}

TEST(EntryHitNumber, FindsTheNumberUnderAPress) {
  struct Case {
    int x, y, number;  // number 0: no hit
  };
  for (const Case& c : {Case{100, 150, 1}, Case{115, 150, 8}, Case{100, 410, 7}, Case{280, 150, 0},
                        Case{74, 141, 1}, Case{113, 150, 1}, Case{114, 150, 8},  // the gap counts to the left
                        Case{100, 178, 1}, Case{100, 179, 2},                    // and above
                        Case{277, 410, 35}, Case{278, 410, 0}, Case{299, 300, 0}, Case{100, 413, 0},
                        Case{1000, 150, 0}, Case{1000, 0, 0},  // the paint's click
                        Case{60, 150, 1}}) {                   // Trunc toward zero: -13 / 41 is column 0
    const std::optional<std::uint8_t> hit = Hit(c.x, c.y);
    if (c.number == 0) {
      EXPECT_FALSE(hit) << c.x << "," << c.y;
    } else {
      EXPECT_EQ(hit, c.number) << c.x << "," << c.y;
    }
  }
}

TEST(ClickAsksForToggle, TakesOnlyPressesInsideTheGridArea) {
  EXPECT_TRUE(ClickAsksForToggle(100, 150));
  EXPECT_TRUE(ClickAsksForToggle(74, 143));
  EXPECT_TRUE(ClickAsksForToggle(299, 410));
  EXPECT_TRUE(ClickAsksForToggle(280, 150));  // asks, but hits nothing
  EXPECT_FALSE(ClickAsksForToggle(73, 150));
  EXPECT_FALSE(ClickAsksForToggle(300, 150));
  EXPECT_FALSE(ClickAsksForToggle(100, 142));
  EXPECT_FALSE(ClickAsksForToggle(100, 411));
  EXPECT_FALSE(ClickAsksForToggle(60, 150));
}

TEST(ToggleEntryNumber, DeselectsSelectsAndSortsAsPressesArrive) {
  struct Step {
    std::optional<std::uint8_t> hit;
    DrawNumbers after;
    std::optional<std::uint8_t> deselected;
    bool valid;
  };
  DrawNumbers slots{2, 3, 5, 9, 28};
  for (const Step& s : {Step{9, {0, 2, 3, 5, 28}, 9, false},  //
                        Step{35, {2, 3, 5, 28, 35}, {}, true},
                        Step{12, {2, 3, 5, 28, 35}, {}, true},  // a sixth number changes nothing
                        Step{{}, {2, 3, 5, 28, 35}, {}, true},  // no hit
                        Step{2, {0, 3, 5, 28, 35}, 2, false}, Step{35, {0, 0, 3, 5, 28}, 35, false},
                        Step{1, {0, 1, 3, 5, 28}, {}, false}, Step{1, {0, 0, 3, 5, 28}, 1, false},
                        Step{34, {0, 3, 5, 28, 34}, {}, false}, Step{4, {3, 4, 5, 28, 34}, {}, true}}) {
    const EntryToggle t = ToggleEntryNumber(slots, s.hit);
    EXPECT_EQ(t.entryNumbers, s.after) << "press " << (s.hit ? *s.hit : 0);
    EXPECT_EQ(t.deselected, s.deselected) << "press " << (s.hit ? *s.hit : 0);
    EXPECT_EQ(EntryValid(t.entryNumbers), s.valid) << "press " << (s.hit ? *s.hit : 0);
    slots = t.entryNumbers;
  }
}

TEST(ToggleEntryNumber, FillsEmptySlotsFromTheNextDraw) {
  DrawNumbers slots{};
  for (std::uint8_t n : {30, 7, 19, 1, 35}) slots = ToggleEntryNumber(slots, n).entryNumbers;
  EXPECT_EQ(slots, (DrawNumbers{1, 7, 19, 30, 35}));
}

TEST(EntryValid, WantsFiveDifferentNumbersFrom1To35) {
  EXPECT_TRUE(EntryValid({2, 3, 5, 9, 28}));
  EXPECT_TRUE(EntryValid({1, 2, 3, 4, 35}));
  EXPECT_FALSE(EntryValid({0, 2, 3, 5, 28}));
  EXPECT_FALSE(EntryValid({0, 0, 0, 0, 0}));
  EXPECT_FALSE(EntryValid({5, 5, 10, 20, 30}));  // a number twice is no draw
  EXPECT_FALSE(EntryValid({1, 2, 3, 4, 36}));
}

TEST(OpenEntryNumbers, CopiesTheChosenDrawAndEmptiesWhatCannotBeSaved) {
  EXPECT_EQ(OpenEntryNumbers({2, 3, 5, 9, 28}), (DrawNumbers{2, 3, 5, 9, 28}));
  EXPECT_EQ(OpenEntryNumbers(kMissingDraw), kMissingDraw);
  EXPECT_EQ(OpenEntryNumbers({9, 3, 28, 5, 2}), (DrawNumbers{2, 3, 5, 9, 28}));
  EXPECT_EQ(OpenEntryNumbers({5, 5, 10, 20, 30}), (DrawNumbers{0, 5, 10, 20, 30}));
  EXPECT_EQ(OpenEntryNumbers({1, 40, 10, 255, 30}), (DrawNumbers{0, 0, 1, 10, 30}));
}

TEST(EntryStatus, SaysWhetherTheDrawCanBeSaved) {
  EXPECT_EQ(EntryStatusFor(true),
            (EntryStatusLine{54, 114, Colour::kBlue, "    Data is VALID and CAN be Saved   "}));
  EXPECT_EQ(EntryStatusFor(false),
            (EntryStatusLine{57, 114, Colour::kRed, "Data is INVALID and CAN'T be Saved"}));
  const EntryStatusLine refused = EntryRefusedStatus();
  EXPECT_EQ(refused.colour, Colour::kRed);
  EXPECT_EQ(refused.y, 114);
  EXPECT_NE(refused.text.find("CAN'T be Saved"), std::string_view::npos);
}

TEST(CursorAfterCommit, FollowsAnAppendAndKeepsAChange) {
  // After an append the chosen draw is the new latest draw, at position 312.
  const DateCursor appended = CursorAfterCommit({1593, 0, 313, 1593}, 1594);
  EXPECT_EQ(appended, (DateCursor{1593, 0, 312, 1594}));
  EXPECT_EQ(appended.drawCursor, appended.entryDrawCount - 313 + appended.recentCursor);
  EXPECT_EQ(CursorAfterCommit({1500, 0, 220, 1593}, 1593), (DateCursor{1500, 0, 220, 1593}));
  EXPECT_EQ(CursorAfterCommit({1592, 0, 312, 1593}, 1593), (DateCursor{1592, 0, 312, 1593}));
}

}  // namespace
