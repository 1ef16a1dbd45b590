#pragma once

#include <memory>
#include <string>

#include "windows/date_window.h"

// The graph date window (ViewState 8): chooses the start date of the Trend Graph.
class TGraphDateWindow : public TDateWindow {
 public:
  TGraphDateWindow(TWindow* parent, std::string caption);

  const char* TypeName() const override { return "TGraphDateWindow"; }

 private:
  std::unique_ptr<TWindow> MakeSecondLevelWindow() override;
};
