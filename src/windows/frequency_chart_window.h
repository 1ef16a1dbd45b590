#pragma once

#include "windows/second_level_window.h"

// The Frequency Chart (view 11, over the chart date window): counts from the first
// draw to the chosen one.
class TFrequencyChartWindow : public TSecondLevelWindow {
 public:
  TFrequencyChartWindow(TDateWindow& dateWindow, ProgramState& state);

  const char* TypeName() const override { return "TFrequencyChartWindow"; }
  void PaintPicture(DeviceContext& dc, const Rect& invalid) override;
};
