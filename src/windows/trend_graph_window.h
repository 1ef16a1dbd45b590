#pragma once

#include "windows/second_level_window.h"

// The Trend Graph (view 12, over the graph date window): the trend line of the tested
// number from the chosen draw.
class TTrendGraphWindow : public TSecondLevelWindow {
 public:
  TTrendGraphWindow(TDateWindow& dateWindow, ProgramState& state);

  const char* TypeName() const override { return "TTrendGraphWindow"; }
  void PaintPicture(DeviceContext& dc, const Rect& invalid) override;
};
