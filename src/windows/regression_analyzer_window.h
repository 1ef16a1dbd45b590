#pragma once

#include <string>

#include "windows/analyzer_window.h"

// The Regression Analyzer (ViewState 2): the five regression lines of the tested number.
class TRegressionAnalyzerWindow : public TAnalyzerWindow {
 public:
  TRegressionAnalyzerWindow(TWindow* parent, std::string caption);

  const char* TypeName() const override { return "TRegressionAnalyzerWindow"; }
  void Paint(DeviceContext& dc, const Rect& invalid) override;
};
