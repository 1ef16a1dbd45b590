#pragma once

#include <string>

#include "pictures/date_selection_model.h"
#include "windows/analyzer_window.h"

// The family of the three date selection windows: the calendar paint, the
// date area's in-place redraw, the navigation buttons the chart and graph
// windows share, and the cursor each kind opens at. A window type's
// constructor still creates its buttons and sets the common attributes, the
// cursor and its menu, in its order.
class TDateWindow : public TAnalyzerWindow {
 public:
  static const HandlerTable kHandlers;
  const HandlerTable& Handlers() const override { return kHandlers; }
  // The calendar, then the date area of the chosen draw.
  void Paint(DeviceContext& dc, const Rect& invalid) override;

 protected:
  TDateWindow(TWindow* parent, std::string caption, View view);

  // The six buttons that move the chosen draw, left of the second-level and
  // Exit buttons: back in the left column, ahead in the right one.
  void AddNavigationButtons();

  // Moves the program's cursor to where this kind of window opens.
  void SetOpeningCursor();

 private:
  // Draws the date area of the chosen draw in place, on a device context of
  // its own, and keeps its texts for the second-level windows.
  void RedrawDateArea(const Message& message);

  static const HandlerEntry kEntries[];

  DateWindowKind kind_;
};
