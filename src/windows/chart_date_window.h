#pragma once

#include <memory>
#include <string>

#include "windows/date_window.h"

// The chart date window (ViewState 5): chooses the end date of the Frequency Chart.
class TChartDateWindow : public TDateWindow {
 public:
  TChartDateWindow(TWindow* parent, std::string caption);

  const char* TypeName() const override { return "TChartDateWindow"; }

 private:
  std::unique_ptr<TWindow> MakeSecondLevelWindow() override;
};
