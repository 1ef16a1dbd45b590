#pragma once

#include <array>
#include <memory>

#include "pictures/date_selection_model.h"
#include "windows/analyzer_window.h"

// The family of the three date selection windows: the calendar paint, the
// navigation of the chosen draw and the date area's in-place redraw, the
// second-level window each opens on the chosen draw, and the cursor each kind
// opens at.
class TDateWindow : public TAnalyzerWindow {
 public:
  static const HandlerTable kHandlers;
  const HandlerTable& Handlers() const override { return kHandlers; }
  // The texts of the chosen draw, for the second-level windows.
  void PrepareSelection() override;
  // The calendar, then the date area of the chosen draw.
  void PaintPicture(DeviceContext& dc, const Rect& invalid) override;

  // The second-level window over this one has closed: this window is the
  // open one again and its items that were greyed are enabled.
  void SecondLevelClosed();

  // The buttons of the chart and graph windows: the one that opens the
  // second-level window and Exit, then the six that move the chosen draw,
  // back in the left column, ahead in the right one.
  static constexpr std::array<ButtonRow, 8> NavigatingButtons(const char* openText) {
    return {{{Id::kOpenSecondLevel, openText, 318, 310, 310, 60},
             {Id::kExit, "Exit", 318, 370, 310, 60},
             {Id::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40},
             {Id::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
             {Id::kFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40},
             {Id::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
             {Id::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
             {Id::kLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40}}};
  }

 protected:
  // The window of `row`, with the program's cursor moved to where this kind
  // of window opens. `selectDateHelp` is the menu's help item of this window,
  // greyed with the "Go Back" and "Go Forward" items when `greysGoItems`,
  // while the second-level window is open.
  TDateWindow(TWindow* parent, ProgramState& state, const WindowRow& row, int selectDateHelp,
              bool greysGoItems);

 private:
  // The chart, graph or entry window over this one, on the chosen draw.
  virtual std::unique_ptr<TWindow> MakeSecondLevelWindow() = 0;

  void OpenSecondLevel(const Message& message);
  void Navigate(const Message& message);
  // Keeps the texts of the chosen draw and draws its date area in place.
  void RedrawDateArea(const Message& message);
  void TakeChosenDate();
  // The date area of the chosen draw, on a device context of its own.
  void DrawChosenDate();

  static const std::vector<HandlerEntry> kEntries;

  DateWindowKind kind_;
  int selectDateHelp_;
  bool greysGoItems_;
};
