#pragma once

#include "windows/analyzer_window.h"

// The Skipping Habit Table (view 9): skip lengths of the tested number, redrawn in
// place when the selection changes.
class TSkippingHabitWindow : public TAnalyzerWindow {
 public:
  TSkippingHabitWindow(TWindow* parent, ProgramState& state);

  const char* TypeName() const override { return "TSkippingHabitWindow"; }
  void PaintPicture(DeviceContext& dc, const Rect& invalid) override;

  static const HandlerTable kHandlers;
  const HandlerTable& Handlers() const override { return kHandlers; }

 private:
  // The table is redrawn in place, with no paint of the picture area.
  void RedrawSelection() override;
  // The table of the tested number, drawn in place on a device context of
  // its own; also the last step of the paint.
  void RedrawSkipTableCommand(const Message& message);

  static const HandlerEntry kEntries[];
};
