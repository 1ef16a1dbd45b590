#pragma once

#include <memory>

#include "windows/date_window.h"

// The entry date window (view 7): chooses the draw to enter or change, among the latest
// 312 draws and the next one.
class TEntryDateWindow : public TDateWindow {
 public:
  TEntryDateWindow(TWindow* parent, ProgramState& state);

  const char* TypeName() const override { return "TEntryDateWindow"; }

 private:
  std::unique_ptr<TWindow> MakeSecondLevelWindow() override;
};
