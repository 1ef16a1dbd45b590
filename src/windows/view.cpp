#include "windows/view.h"

std::optional<DateWindowKind> DateWindowKindOf(View view) {
  switch (view) {
    case View::ChartDate:
    case View::FrequencyChart:
      return DateWindowKind::Chart;
    case View::EntryDate:
    case View::DrawEntry:
      return DateWindowKind::Entry;
    case View::GraphDate:
    case View::TrendGraph:
      return DateWindowKind::Graph;
    default:
      return std::nullopt;
  }
}
