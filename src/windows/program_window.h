#pragma once

#include <string>

#include "platform/win/window.h"

// The base of every window of the program: the main window and the analysis
// family. Its handler table holds what every window answers the same way:
// About and the help commands of every menu, each dialog owned by the
// window whose menu chose it.
class TProgramWindow : public TWindow {
 public:
  static const HandlerTable kHandlers;
  const HandlerTable& Handlers() const override { return kHandlers; }

 protected:
  TProgramWindow(TWindow* parent, std::string caption);

 private:
  void HelpCommand(const Message& message);

  static const HandlerEntry kEntries[];
};
