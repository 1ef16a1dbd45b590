#include "windows/graph_date_window.h"

#include "commands/command_ids.h"
#include "windows/trend_graph_window.h"

namespace {

constexpr auto kButtons = TDateWindow::NavigatingButtons("View Graph");

constexpr WindowRow kRow{View::GraphDate, "Archives - Trend Graph Select Date", "menu8", kButtons, false};

}  // namespace

TGraphDateWindow::TGraphDateWindow(TWindow* parent, ProgramState& state)
    : TDateWindow(parent, state, kRow, Cm::kHelpGraphSelectDate, true) {}

std::unique_ptr<TWindow> TGraphDateWindow::MakeSecondLevelWindow() {
  return std::make_unique<TTrendGraphWindow>(*this, State());
}
