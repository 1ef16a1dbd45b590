#pragma once

#include "windows/analyzer_window.h"

// The 'OVERDUE' Chart (view 4): every number rated from 'HOT' to 'COLD'.
class TOverdueChartWindow : public TAnalyzerWindow {
 public:
  TOverdueChartWindow(TWindow* parent, ProgramState& state);

  const char* TypeName() const override { return "TOverdueChartWindow"; }
  void PaintPicture(DeviceContext& dc, const Rect& invalid) override;
};
