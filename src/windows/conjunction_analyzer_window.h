#pragma once

#include "windows/analyzer_window.h"

// The Conjunction Analyzer (view 3): how often each number was drawn with the tested
// number; a left click on a column chooses the tested number.
class TConjunctionAnalyzerWindow : public TAnalyzerWindow {
 public:
  TConjunctionAnalyzerWindow(TWindow* parent, ProgramState& state);

  static const HandlerTable kHandlers;
  const HandlerTable& Handlers() const override { return kHandlers; }
  const char* TypeName() const override { return "TConjunctionAnalyzerWindow"; }
  // An accepted click stays in ConjunctionClickX, so every later paint of
  // this window tests the clicked column's number again.
  void PrepareSelection() override;
  void PaintPicture(DeviceContext& dc, const Rect& invalid) override;

 private:
  void LeftButtonDown(const Message& message);

  static const HandlerEntry kEntries[];
};
