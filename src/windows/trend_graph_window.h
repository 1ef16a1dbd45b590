#pragma once

#include <string>

#include "windows/analyzer_window.h"

// The Trend Graph (ViewState 12, over the graph date window): the trend line of the tested
// number from the chosen draw.
class TTrendGraphWindow : public TAnalyzerWindow {
 public:
  TTrendGraphWindow(TWindow* parent, std::string caption);

  const char* TypeName() const override { return "TTrendGraphWindow"; }
  void Paint(DeviceContext& dc, const Rect& invalid) override;
};
