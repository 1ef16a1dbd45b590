#pragma once

#include "windows/analyzer_window.h"

// The Random Numbers Generator (view 10): the current random set in big digits.
class TRandomGeneratorWindow : public TAnalyzerWindow {
 public:
  TRandomGeneratorWindow(TWindow* parent, ProgramState& state);

  const char* TypeName() const override { return "TRandomGeneratorWindow"; }
  void PaintPicture(DeviceContext& dc, const Rect& invalid) override;
};
