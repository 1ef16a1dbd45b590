#pragma once

#include <cstdint>
#include <optional>

#include "pictures/date_selection_model.h"

// Which window is open on top: none (the main window alone), one of the ten
// first-level windows, or one of the three second-level windows over a date
// selection window. The numbers are the ones the state JSON prints.
enum class View : std::int16_t {
  None = 0,
  FrequencyAnalyzer = 1,
  RegressionAnalyzer = 2,
  ConjunctionAnalyzer = 3,
  OverdueChart = 4,
  ChartDate = 5,
  Patterns = 6,
  EntryDate = 7,
  GraphDate = 8,
  SkippingHabit = 9,
  RandomGenerator = 10,
  FrequencyChart = 11,
  TrendGraph = 12,
  DrawEntry = 13,
};

constexpr bool IsSecondLevel(View view) {
  return view > View::RandomGenerator;
}

// The date selection window that is open or lies under the second-level
// window; none for any other view.
std::optional<DateWindowKind> DateWindowKindOf(View view);
