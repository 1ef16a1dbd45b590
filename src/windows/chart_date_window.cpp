#include "windows/chart_date_window.h"

#include "commands/command_ids.h"
#include "windows/frequency_chart_window.h"
#include "windows/resources.h"

TChartDateWindow::TChartDateWindow(TWindow* parent, std::string caption)
    : TDateWindow(parent, std::move(caption), View::ChartDate, Cm::kHelpChartSelectDate, true) {
  AddButton(Id::kOpenSecondLevel, "View Chart", 318, 310, 310, 60);
  AddButton(Id::kExit, "Exit", 318, 370, 310, 60);
  AddNavigationButtons();
  SetCommonAttributes();
  SetOpeningCursor();
  SetMenu(LoadMenuResource("menu5"));
}

std::unique_ptr<TWindow> TChartDateWindow::MakeSecondLevelWindow() {
  return std::make_unique<TFrequencyChartWindow>(*this, "Frequency Chart");
}
