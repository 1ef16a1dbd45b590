#include "ui/entry_date_window.h"

#include "ui/canvas.h"
#include "ui/command_ids.h"
#include "ui/date_selection_model.h"
#include "ui/date_selection_picture.h"
#include "ui/program_state.h"
#include "ui/resources.h"

TEntryDateWindow::TEntryDateWindow(TWindow* parent, std::string caption)
    : TAnalyzerWindow(parent, std::move(caption), 7) {
  AddButton(Id::kOpenSecondLevel, "Enter/Change Data", 318, 310, 310, 60);
  AddButton(Id::kExit, "Exit", 318, 370, 310, 60);
  AddButton(Id::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40);
  AddButton(Id::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40);
  AddButton(Id::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40);
  AddButton(Id::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40);
  AddButton(Id::kLastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40);
  SetCommonAttributes();
  ProgramState& program = Program();
  program.cursor = OpeningCursor(DateWindowKind::Entry, program.store.DrawCount(), program.cursor);
  SetMenu(LoadMenuResource("menu7"));
}

void TEntryDateWindow::Paint(DeviceContext& dc, const Rect&) {
  {
    Canvas canvas(dc, CanvasKind::Paint, Caption(), Program().drawLog);
    PaintCalendar(canvas, Program().viewState);
  }
  RedrawDateArea(Message::Command(Cm::kRedrawDateArea));
}
