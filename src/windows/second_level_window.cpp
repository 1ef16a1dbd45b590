#include "windows/second_level_window.h"

#include "commands/command_ids.h"

const HandlerEntry TSecondLevelWindow::kEntries[] = {
    {HandlerKind::Control, Id::kSecondLevelExit, Handle(&TSecondLevelWindow::SecondLevelExit)},
};
const HandlerTable TSecondLevelWindow::kHandlers{&TAnalyzerWindow::kHandlers, kEntries};

TSecondLevelWindow::TSecondLevelWindow(TDateWindow& dateWindow, ProgramState& state, const WindowRow& row)
    : TAnalyzerWindow(&dateWindow, state, row), dateWindow_(dateWindow) {}

void TSecondLevelWindow::SecondLevelExit(const Message&) {
  dateWindow_.SecondLevelClosed();
  CloseWindow();
}
