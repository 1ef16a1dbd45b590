#pragma once

#include <string>

#include "windows/analyzer_window.h"

// The Frequency Analyzer (ViewState 1): how often each number was drawn in the chosen period.
class TFrequencyAnalyzerWindow : public TAnalyzerWindow {
 public:
  TFrequencyAnalyzerWindow(TWindow* parent, std::string caption);

  const char* TypeName() const override { return "TFrequencyAnalyzerWindow"; }
  void Paint(DeviceContext& dc, const Rect& invalid) override;
};
