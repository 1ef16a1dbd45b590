#include "windows/graph_date_window.h"

#include "commands/command_ids.h"
#include "windows/resources.h"

TGraphDateWindow::TGraphDateWindow(TWindow* parent, std::string caption)
    : TDateWindow(parent, std::move(caption), View::GraphDate) {
  AddButton(Id::kOpenSecondLevel, "View Graph", 318, 310, 310, 60);
  AddButton(Id::kExit, "Exit", 318, 370, 310, 60);
  AddNavigationButtons();
  SetCommonAttributes();
  SetOpeningCursor();
  SetMenu(LoadMenuResource("menu8"));
}
