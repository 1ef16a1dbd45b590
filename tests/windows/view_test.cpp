/*
 * Runs every listed View through DateWindowKindOf and IsSecondLevel and compares both answers with
 * one table of expected values.
 */
#include "windows/view.h"

#include <gtest/gtest.h>

#include "session_fixture.h"

namespace {

TEST(View, NamesTheDateWindowThatIsOpenOrUnderTheSecondLevelWindow) {
  struct Case {
    View view;
    std::optional<DateWindowKind> kind;
    // The kind alone cannot tell a date window from the window above it: ChartDate and
    // FrequencyChart both expect Chart, and only this flag separates them.
    bool secondLevel;
  };
  for (const Case& c :
       {Case{View::None, std::nullopt, false}, Case{View::FrequencyAnalyzer, std::nullopt, false},
        Case{View::OverdueChart, std::nullopt, false}, Case{View::ChartDate, DateWindowKind::Chart, false},
        Case{View::Patterns, std::nullopt, false}, Case{View::EntryDate, DateWindowKind::Entry, false},
        Case{View::GraphDate, DateWindowKind::Graph, false}, Case{View::SkippingHabit, std::nullopt, false},
        Case{View::RandomGenerator, std::nullopt, false},
        Case{View::FrequencyChart, DateWindowKind::Chart, true},
        Case{View::TrendGraph, DateWindowKind::Graph, true},
        Case{View::DrawEntry, DateWindowKind::Entry, true}}) {
    // EXPECT lets the loop go on after a mismatch, and the printed view names the failing row.
    EXPECT_EQ(DateWindowKindOf(c.view), c.kind) << testing::PrintToString(c.view);
    EXPECT_EQ(IsSecondLevel(c.view), c.secondLevel) << testing::PrintToString(c.view);
  }
}

}  // namespace
