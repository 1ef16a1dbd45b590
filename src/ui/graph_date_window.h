#pragma once

#include <string>

#include "ui/analyzer_window.h"

// The graph date window (ViewState 8): chooses the start date of the Trend Graph.
class TGraphDateWindow : public TAnalyzerWindow {
 public:
  TGraphDateWindow(TWindow* parent, std::string caption);

  const char* TypeName() const override { return "TGraphDateWindow"; }
  void Paint(DeviceContext& dc, const Rect& invalid) override;
};
