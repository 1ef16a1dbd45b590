#include "windows/patterns_window.h"

#include "analysis/patterns.h"
#include "canvas/canvas.h"
#include "commands/command_ids.h"
#include "pictures/patterns_picture.h"
#include "windows/program_state.h"
#include "windows/resources.h"

const HandlerEntry TPatternsWindow::kEntries[] = {
    {HandlerKind::Message, kMsgLButtonDown, Handle(&TPatternsWindow::LeftButtonDown)},
    {HandlerKind::Command, Cm::kRedrawPattern, Handle(&TPatternsWindow::RedrawPatternCommand)},
};
const HandlerTable TPatternsWindow::kHandlers{&TAnalyzerWindow::kHandlers, kEntries};

TPatternsWindow::TPatternsWindow(TWindow* parent, std::string caption)
    : TAnalyzerWindow(parent, std::move(caption), View::Patterns) {
  Program().pendingClickY = -1;
  AddButton(Id::kExit, "Exit", 7, 395, 625, 40);
  SetCommonAttributes();
  Program().timePeriod = 1;
  SetMenu(LoadMenuResource("menu6"));
}

void TPatternsWindow::Paint(DeviceContext& dc, const Rect&) {
  {
    Canvas canvas(dc, CanvasKind::Paint, Caption(), Program().drawLog);
    PaintPatternsStatic(canvas);
  }
  RedrawPatternCommand(Message::Command(Cm::kRedrawPattern));
}

void TPatternsWindow::RedrawPatternCommand(const Message&) {
  ProgramState& program = Program();
  ClientDC dc = GetClientDC();
  Canvas canvas(*dc, CanvasKind::Redraw, Caption(), program.drawLog);
  RedrawPattern(canvas, program.store.RecentDraws(), program.testedNumber, program.pendingClickY);
}

void TPatternsWindow::LeftButtonDown(const Message& message) {
  const auto y = static_cast<std::int16_t>(message.point.y);
  if (!NumberAtClick(y)) return;
  Program().pendingClickY = y;
  SendPrivateCommand(Cm::kRedrawPattern);
}
