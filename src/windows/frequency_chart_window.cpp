#include "windows/frequency_chart_window.h"

#include "canvas/canvas.h"
#include "commands/command_ids.h"
#include "pictures/frequency_chart_picture.h"
#include "windows/program_state.h"
#include "windows/resources.h"

TFrequencyChartWindow::TFrequencyChartWindow(TDateWindow& dateWindow, std::string caption)
    : TSecondLevelWindow(dateWindow, std::move(caption), View::FrequencyChart) {
  SetCommonAttributes();
  AddButton(Id::kSecondLevelExit, "Exit", 403, 396, 230, 40);
  SetMenu(LoadMenuResource("menu_1"));
}

void TFrequencyChartWindow::Paint(DeviceContext& dc, const Rect&) {
  ProgramState& program = Program();
  Canvas canvas(dc, CanvasKind::Paint, Caption(), program.drawLog);
  PaintFrequencyChart(canvas, program.store.DrawHistory(), program.cursor.drawCursor,
                      program.selectedDateCaption);
}
