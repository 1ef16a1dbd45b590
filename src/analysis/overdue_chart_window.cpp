#include "analysis/overdue_chart_window.h"

#include "analysis/overdue_chart_picture.h"
#include "ui/canvas.h"
#include "ui/command_ids.h"
#include "ui/program_state.h"
#include "ui/resources.h"

TOverdueChartWindow::TOverdueChartWindow(TWindow* parent, std::string caption)
    : TAnalyzerWindow(parent, std::move(caption), 4) {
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
