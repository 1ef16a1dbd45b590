#include "analysis/trend_graph_window.h"

#include "analysis/trend_graph_picture.h"
#include "ui/canvas.h"
#include "ui/command_ids.h"
#include "ui/program_state.h"
#include "ui/resources.h"

TTrendGraphWindow::TTrendGraphWindow(TWindow* parent, std::string caption)
    : TAnalyzerWindow(parent, std::move(caption), 12) {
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
