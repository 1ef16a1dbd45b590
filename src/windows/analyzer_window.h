#pragma once

#include <cstdint>
#include <vector>

#include "commands/command_ids.h"
#include "windows/program_window.h"
#include "windows/view.h"
#include "windows/window_row.h"

// The family of every analysis and date selection window. The family shares
// one handler table: a button or menu command means the same thing in every
// window that has it. A window type is its row (caption, menu, buttons,
// period reset) and its paint, and at most a handler or two of its own.
class TAnalyzerWindow : public TProgramWindow {
 public:
  static const HandlerTable kHandlers;
  const HandlerTable& Handlers() const override { return kHandlers; }
  const char* TypeName() const override { return "TAnalyzerWindow"; }

  // The five period buttons and Exit of the Frequency and Conjunction Analyzers.
  static constexpr ButtonRow kPeriodButtons[] = {
      {Id::kYear, "Year", 7, 395, 104, 40},
      {Id::kSixMonths, "6 Months", 111, 395, 104, 40},
      {Id::kThreeMonths, "3 Months", 215, 395, 104, 40},
      {Id::kSixWeeks, "6 Weeks", 319, 395, 104, 40},
      {Id::kThreeWeeks, "3 Weeks", 423, 395, 104, 40},
      {Id::kExit, "Exit", 527, 395, 105, 40},
  };

  // Brings the selection up to date with what the window shows, then paints.
  void Paint(DeviceContext& dc, const Rect& invalid) final;

  // Marks the picture area (3,3)-(637,394) for painting, without erasing;
  // nothing below it (the buttons) is repainted.
  void InvalidatePicture();

 protected:
  // The window of `row` with its parent and the program's state, made the open one: its buttons, a
  // visible pop-up with a caption and thin border (no system menu, no
  // minimize, maximize or sizing box) at (0,0) on the screen, 640 by 480,
  // TimePeriod and its menu.
  TAnalyzerWindow(TWindow* parent, ProgramState& state, const WindowRow& row);

  // The view this window shows while it is the open one.
  View OwnView() const { return view_; }

  // What a paint of the window shows that is not yet in the selection, taken
  // into it before the picture is drawn; the default takes nothing.
  virtual void PrepareSelection();
  // The picture, from the selection as it is; it changes none of it.
  virtual void PaintPicture(DeviceContext& dc, const Rect& invalid) = 0;

  // Shows a changed tested number or period: the picture area is repainted,
  // unless the window type redraws its picture in place.
  virtual void RedrawSelection();

  // Sends a private command to the main window, which hands it to the window
  // with the focus; its handler has run when this returns.
  void SendPrivateCommand(int command);

 private:
  void PeriodButton(const Message& message);
  void FirstLevelExit(const Message& message);
  void NumberDown(const Message& message);
  void NumberUp(const Message& message);
  void NumberToTest(const Message& message);
  void TimePeriodCommand(const Message& message);
  void GenerateRandomNumbers(const Message& message);

  static const std::vector<HandlerEntry> kEntries;

  View view_;
};
