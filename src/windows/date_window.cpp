#include "windows/date_window.h"

#include "canvas/canvas.h"
#include "commands/command_ids.h"
#include "pictures/date_selection_picture.h"
#include "windows/program_state.h"

TDateWindow::TDateWindow(TWindow* parent, std::string caption, DateWindowKind kind)
    : TAnalyzerWindow(parent, std::move(caption), static_cast<std::int16_t>(kind)), kind_(kind) {}

void TDateWindow::AddNavigationButtons() {
  AddButton(Id::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40);
  AddButton(Id::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40);
  AddButton(Id::kFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40);
  AddButton(Id::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40);
  AddButton(Id::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40);
  AddButton(Id::kLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40);
}

void TDateWindow::SetOpeningCursor() {
  ProgramState& program = Program();
  program.cursor = OpeningCursor(kind_, program.store.DrawCount(), program.cursor);
}

void TDateWindow::Paint(DeviceContext& dc, const Rect&) {
  {
    Canvas canvas(dc, CanvasKind::Paint, Caption(), Program().drawLog);
    PaintCalendar(canvas, Program().viewState);
  }
  RedrawDateArea(Message::Command(Cm::kRedrawDateArea));
}
