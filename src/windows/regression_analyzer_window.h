#pragma once

#include "windows/analyzer_window.h"

// The Regression Analyzer (view 2): the five regression lines of the tested number.
class TRegressionAnalyzerWindow : public TAnalyzerWindow {
 public:
  TRegressionAnalyzerWindow(TWindow* parent, ProgramState& state);

  const char* TypeName() const override { return "TRegressionAnalyzerWindow"; }
  void PaintPicture(DeviceContext& dc, const Rect& invalid) override;
};
