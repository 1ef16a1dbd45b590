#pragma once

#include <string>

#include "platform/win/window.h"

struct ProgramState;

// The base of every window of the program: the main window and the analysis
// family. Each works on the application's state, handed to it when it is
// made. Its handler table holds what every window answers the same way:
// About and the help commands of every menu, each dialog owned by the
// window whose menu chose it.
class TProgramWindow : public TWindow {
 public:
  static const HandlerTable kHandlers;
  const HandlerTable& Handlers() const override { return kHandlers; }

 protected:
  TProgramWindow(TWindow* parent, std::string caption, ProgramState& state);

  ProgramState& State() const { return state_; }

 private:
  void HelpCommand(const Message& message);

  static const HandlerEntry kEntries[];

  ProgramState& state_;
};
