#pragma once

#include <string>

#include "windows/analyzer_window.h"

// The Skipping Habit Table (ViewState 9): skip lengths of the tested number, redrawn in
// place when the selection changes.
class TSkippingHabitWindow : public TAnalyzerWindow {
 public:
  TSkippingHabitWindow(TWindow* parent, std::string caption);

  const char* TypeName() const override { return "TSkippingHabitWindow"; }
  void Paint(DeviceContext& dc, const Rect& invalid) override;
};
