#pragma once

#include <string>

#include "windows/second_level_window.h"

// The Trend Graph (ViewState 12, over the graph date window): the trend line of the tested
// number from the chosen draw.
class TTrendGraphWindow : public TSecondLevelWindow {
 public:
  TTrendGraphWindow(TDateWindow& dateWindow, std::string caption);

  const char* TypeName() const override { return "TTrendGraphWindow"; }
  void Paint(DeviceContext& dc, const Rect& invalid) override;
};
