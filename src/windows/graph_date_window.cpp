#include "windows/graph_date_window.h"

#include "commands/command_ids.h"
#include "windows/resources.h"
#include "windows/trend_graph_window.h"

TGraphDateWindow::TGraphDateWindow(TWindow* parent, std::string caption)
    : TDateWindow(parent, std::move(caption), View::GraphDate, Cm::kHelpGraphSelectDate, true) {
  AddButton(Id::kOpenSecondLevel, "View Graph", 318, 310, 310, 60);
  AddButton(Id::kExit, "Exit", 318, 370, 310, 60);
  AddNavigationButtons();
  SetCommonAttributes();
  SetOpeningCursor();
  SetMenu(LoadMenuResource("menu8"));
}

std::unique_ptr<TWindow> TGraphDateWindow::MakeSecondLevelWindow() {
  return std::make_unique<TTrendGraphWindow>(*this, "Trend Graph");
}
