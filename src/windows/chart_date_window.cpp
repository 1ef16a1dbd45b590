#include "windows/chart_date_window.h"

#include "commands/command_ids.h"
#include "windows/frequency_chart_window.h"

namespace {

constexpr auto kButtons = TDateWindow::NavigatingButtons("View Chart");

constexpr WindowRow kRow{View::ChartDate, "Frequency Chart - Select Date", "menu5", kButtons, false};

}  // namespace

TChartDateWindow::TChartDateWindow(TWindow* parent, ProgramState& state)
    : TDateWindow(parent, state, kRow, Cm::kHelpChartSelectDate, true) {}

std::unique_ptr<TWindow> TChartDateWindow::MakeSecondLevelWindow() {
  return std::make_unique<TFrequencyChartWindow>(*this, State());
}
