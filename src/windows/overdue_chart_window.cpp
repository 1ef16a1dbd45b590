#include "windows/overdue_chart_window.h"

#include "canvas/canvas.h"
#include "commands/command_ids.h"
#include "pictures/overdue_chart_picture.h"
#include "windows/program_state.h"
#include "windows/resources.h"

TOverdueChartWindow::TOverdueChartWindow(TWindow* parent, std::string caption)
    : TAnalyzerWindow(parent, std::move(caption), View::OverdueChart) {
  AddButton(Id::kExit, "Exit", 7, 395, 625, 40);
  SetCommonAttributes();
  Program().timePeriod = 1;
  SetMenu(LoadMenuResource("menu4"));
}

void TOverdueChartWindow::Paint(DeviceContext& dc, const Rect&) {
  ProgramState& program = Program();
  Canvas canvas(dc, CanvasKind::Paint, Caption(), program.drawLog);
  PaintOverdueChart(canvas, program.store.RecentDraws());
}
