#pragma once

#include "windows/analyzer_window.h"

// The Patterns window (view 6): the latest 312 draws as rows of marks; a left click
// on a row makes its number the indicated one.
class TPatternsWindow : public TAnalyzerWindow {
 public:
  TPatternsWindow(TWindow* parent, ProgramState& state);

  static const HandlerTable kHandlers;
  const HandlerTable& Handlers() const override { return kHandlers; }
  const char* TypeName() const override { return "TPatternsWindow"; }
  void PaintPicture(DeviceContext& dc, const Rect& invalid) override;

 private:
  // The rows of the indicated number, drawn in place on a device context of
  // its own; also the last step of the paint.
  void RedrawPatternCommand(const Message& message);
  void LeftButtonDown(const Message& message);

  static const HandlerEntry kEntries[];
};
