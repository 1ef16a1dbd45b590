#pragma once

#include "windows/analyzer_window.h"

// The Regression Analyzer (view 2): the five regression lines of the tested number.
class TRegressionAnalyzerWindow : public TAnalyzerWindow {
 public:
  explicit TRegressionAnalyzerWindow(TWindow* parent);

  const char* TypeName() const override { return "TRegressionAnalyzerWindow"; }
  void Paint(DeviceContext& dc, const Rect& invalid) override;
};
