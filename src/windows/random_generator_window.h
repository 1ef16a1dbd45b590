#pragma once

#include "windows/analyzer_window.h"

// The Random Numbers Generator (view 10): the current random set in big digits.
class TRandomGeneratorWindow : public TAnalyzerWindow {
 public:
  explicit TRandomGeneratorWindow(TWindow* parent);

  const char* TypeName() const override { return "TRandomGeneratorWindow"; }
  void Paint(DeviceContext& dc, const Rect& invalid) override;
};
