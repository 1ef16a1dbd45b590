#pragma once

#include <string>

#include "ui/analyzer_window.h"

// The chart date window (ViewState 5): chooses the end date of the Frequency Chart.
class TChartDateWindow : public TAnalyzerWindow {
 public:
  TChartDateWindow(TWindow* parent, std::string caption);

  const char* TypeName() const override { return "TChartDateWindow"; }
  void Paint(DeviceContext& dc, const Rect& invalid) override;
};
