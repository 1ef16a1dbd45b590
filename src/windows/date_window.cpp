#include "windows/date_window.h"

#include "canvas/canvas.h"
#include "commands/command_ids.h"
#include "pictures/date_selection_picture.h"
#include "windows/program_state.h"

const HandlerEntry TDateWindow::kEntries[] = {
    {HandlerKind::Command, Cm::kRedrawDateArea, Handle(&TDateWindow::RedrawDateArea)},
};
const HandlerTable TDateWindow::kHandlers{&TAnalyzerWindow::kHandlers, kEntries};

TDateWindow::TDateWindow(TWindow* parent, std::string caption, View view)
    : TAnalyzerWindow(parent, std::move(caption), view), kind_(*DateWindowKindOf(view)) {}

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
    PaintCalendar(canvas, kind_);
  }
  RedrawDateArea(Message::Command(Cm::kRedrawDateArea));
}

void TDateWindow::RedrawDateArea(const Message&) {
  ProgramState& program = Program();
  ClientDC dc = GetClientDC();
  Canvas canvas(*dc, CanvasKind::Redraw, Caption(), program.drawLog);
  const SelectedDate selected = DrawDateArea(canvas, program.store, kind_, program.cursor);
  program.selectedDateText = selected.selectedDateText;
  program.selectedDateCaption = selected.selectedDateCaption;
}
