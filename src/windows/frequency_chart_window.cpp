#include "windows/frequency_chart_window.h"

#include "canvas/canvas.h"
#include "commands/command_ids.h"
#include "pictures/frequency_chart_picture.h"
#include "windows/program_state.h"

namespace {

constexpr ButtonRow kButtons[] = {{Id::kSecondLevelExit, "Exit", 403, 396, 230, 40}};

constexpr WindowRow kRow{View::FrequencyChart, "Frequency Chart", "menu_1", kButtons, false};

}  // namespace

TFrequencyChartWindow::TFrequencyChartWindow(TDateWindow& dateWindow)
    : TSecondLevelWindow(dateWindow, kRow) {}

void TFrequencyChartWindow::Paint(DeviceContext& dc, const Rect&) {
  ProgramState& program = Program();
  Canvas canvas(dc, CanvasKind::Paint, Caption(), program.drawLog);
  PaintFrequencyChart(canvas, program.store.DrawHistory(), program.cursor.drawCursor,
                      program.selectedDateCaption);
}
