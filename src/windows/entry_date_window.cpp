#include "windows/entry_date_window.h"

#include "commands/command_ids.h"
#include "windows/draw_entry_window.h"
#include "windows/resources.h"

TEntryDateWindow::TEntryDateWindow(TWindow* parent, std::string caption)
    : TDateWindow(parent, std::move(caption), View::EntryDate, Cm::kHelpEntrySelectDate, false) {
  AddButton(Id::kOpenSecondLevel, "Enter/Change Data", 318, 310, 310, 60);
  AddButton(Id::kExit, "Exit", 318, 370, 310, 60);
  AddButton(Id::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40);
  AddButton(Id::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40);
  AddButton(Id::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40);
  AddButton(Id::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40);
  AddButton(Id::kLastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40);
  SetCommonAttributes();
  SetOpeningCursor();
  SetMenu(LoadMenuResource("menu7"));
}

std::unique_ptr<TWindow> TEntryDateWindow::MakeSecondLevelWindow() {
  return std::make_unique<TDrawEntryWindow>(*this, "Enter New Data");
}
