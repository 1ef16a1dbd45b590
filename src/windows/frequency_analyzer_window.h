#pragma once

#include "windows/analyzer_window.h"

// The Frequency Analyzer (view 1): how often each number was drawn in the chosen period.
class TFrequencyAnalyzerWindow : public TAnalyzerWindow {
 public:
  TFrequencyAnalyzerWindow(TWindow* parent, ProgramState& state);

  const char* TypeName() const override { return "TFrequencyAnalyzerWindow"; }
  void PaintPicture(DeviceContext& dc, const Rect& invalid) override;
};
