#pragma once

#include <string>

#include "windows/analyzer_window.h"

// The Random Numbers Generator (ViewState 10): the current random set in big digits.
class TRandomGeneratorWindow : public TAnalyzerWindow {
 public:
  TRandomGeneratorWindow(TWindow* parent, std::string caption);

  const char* TypeName() const override { return "TRandomGeneratorWindow"; }
  void Paint(DeviceContext& dc, const Rect& invalid) override;
};
