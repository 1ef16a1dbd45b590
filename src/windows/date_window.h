#pragma once

#include <memory>
#include <string>

#include "pictures/date_selection_model.h"
#include "windows/analyzer_window.h"

// The family of the three date selection windows: the calendar paint, the
// navigation of the chosen draw and the date area's in-place redraw, the
// second-level window each opens on the chosen draw, and the cursor each kind
// opens at. A window type's constructor still creates its buttons and sets
// the common attributes, the cursor and its menu, in its order.
class TDateWindow : public TAnalyzerWindow {
 public:
  static const HandlerTable kHandlers;
  const HandlerTable& Handlers() const override { return kHandlers; }
  // The calendar, then the date area of the chosen draw.
  void Paint(DeviceContext& dc, const Rect& invalid) override;

  // The second-level window over this one has closed: this window is the
  // open one again and its items that were greyed are enabled.
  void SecondLevelClosed();

 protected:
  // `selectDateHelp` is the menu's help item of this window, greyed with the
  // "Go Back" and "Go Forward" items when `greysGoItems`, while the
  // second-level window is open.
  TDateWindow(TWindow* parent, std::string caption, View view, int selectDateHelp, bool greysGoItems);

  // The six buttons that move the chosen draw, left of the second-level and
  // Exit buttons: back in the left column, ahead in the right one.
  void AddNavigationButtons();

  // Moves the program's cursor to where this kind of window opens.
  void SetOpeningCursor();

 private:
  // The chart, graph or entry window over this one, on the chosen draw.
  virtual std::unique_ptr<TWindow> MakeSecondLevelWindow() = 0;

  void OpenSecondLevel(const Message& message);
  void Navigate(const Message& message);
  // Draws the date area of the chosen draw in place, on a device context of
  // its own, and keeps its texts for the second-level windows.
  void RedrawDateArea(const Message& message);

  static const std::vector<HandlerEntry> kEntries;

  DateWindowKind kind_;
  int selectDateHelp_;
  bool greysGoItems_;
};
