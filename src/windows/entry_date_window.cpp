#include "windows/entry_date_window.h"

#include "commands/command_ids.h"
#include "windows/draw_entry_window.h"

namespace {

constexpr ButtonRow kButtons[] = {
    {Id::kOpenSecondLevel, "Enter/Change Data", 318, 310, 310, 60},
    {Id::kExit, "Exit", 318, 370, 310, 60},
    {Id::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40},
    {Id::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
    {Id::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
    {Id::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
    {Id::kLastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40},
};

constexpr WindowRow kRow{View::EntryDate, "Enter New or Change Old Data - Select Date", "menu7", kButtons,
                         false};

}  // namespace

TEntryDateWindow::TEntryDateWindow(TWindow* parent, ProgramState& state)
    : TDateWindow(parent, state, kRow, Cm::kHelpEntrySelectDate, false) {}

std::unique_ptr<TWindow> TEntryDateWindow::MakeSecondLevelWindow() {
  return std::make_unique<TDrawEntryWindow>(*this, State());
}
