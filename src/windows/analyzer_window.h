#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "windows/program_window.h"
#include "windows/view.h"

// The family of every analysis and date selection window. The family shares
// one handler table: a button or menu command means the same thing in every
// window that has it. A window type adds its caption, buttons, menu and
// paint, and at most a handler or two of its own.
class TAnalyzerWindow : public TProgramWindow {
 public:
  static const HandlerTable kHandlers;
  const HandlerTable& Handlers() const override { return kHandlers; }
  const char* TypeName() const override { return "TAnalyzerWindow"; }

  // Marks the picture area (3,3)-(637,394) for painting, without erasing;
  // nothing below it (the buttons) is repainted.
  void InvalidatePicture();

 protected:
  // Initialises the window with its parent and caption and makes `view` the
  // open one; the type's constructor then creates its buttons and sets the
  // common attributes, its TimePeriod and its menu, in its order.
  TAnalyzerWindow(TWindow* parent, std::string caption, View view);

  // The view this window shows while it is the open one.
  View OwnView() const { return view_; }

  // A visible pop-up with a caption and thin border (no system menu, no
  // minimize, maximize or sizing box), at (0,0) on the screen, 640 by 480.
  void SetCommonAttributes();

  // The row of the Frequency and Conjunction Analyzers: the five period
  // buttons and Exit.
  void AddPeriodButtons();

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
