#pragma once

#include "windows/analyzer_window.h"
#include "windows/date_window.h"

// The family of the windows opened over a date selection window on its chosen
// draw (the Frequency Chart, the Trend Graph, the draw entry window). Their
// Exit returns to the date selection window below.
class TSecondLevelWindow : public TAnalyzerWindow {
 public:
  static const HandlerTable kHandlers;
  const HandlerTable& Handlers() const override { return kHandlers; }

 protected:
  TSecondLevelWindow(TDateWindow& dateWindow, ProgramState& state, const WindowRow& row);

  // Back to the date selection window below.
  void SecondLevelExit(const Message& message);

 private:
  static const HandlerEntry kEntries[];

  TDateWindow& dateWindow_;
};
