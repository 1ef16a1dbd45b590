#include "windows/trend_graph_window.h"

#include "canvas/canvas.h"
#include "commands/command_ids.h"
#include "pictures/trend_graph_picture.h"
#include "windows/program_state.h"
#include "windows/resources.h"

TTrendGraphWindow::TTrendGraphWindow(TDateWindow& dateWindow, std::string caption)
    : TSecondLevelWindow(dateWindow, std::move(caption), View::TrendGraph) {
  AddButton(Id::kNumberDown, "Number DN", 7, 395, 208, 40);
  AddButton(Id::kNumberUp, "Number UP", 215, 395, 208, 40);
  AddButton(Id::kSecondLevelExit, "Exit", 423, 395, 209, 40);
  SetCommonAttributes();
  SetMenu(LoadMenuResource("menu_2"));
}

void TTrendGraphWindow::Paint(DeviceContext& dc, const Rect&) {
  ProgramState& program = Program();
  Canvas canvas(dc, CanvasKind::Paint, Caption(), program.drawLog);
  PaintTrendGraph(canvas, program.store.DrawHistory(), program.cursor.drawCursor, program.cursor.cursorLimit,
                  program.testedNumber, program.selectedDateText);
}
