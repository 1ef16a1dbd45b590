#include "windows/frequency_analyzer_window.h"

#include "canvas/canvas.h"
#include "pictures/frequency_analyzer_picture.h"
#include "windows/program_state.h"
#include "windows/resources.h"

TFrequencyAnalyzerWindow::TFrequencyAnalyzerWindow(TWindow* parent, std::string caption)
    : TAnalyzerWindow(parent, std::move(caption), View::FrequencyAnalyzer) {
  AddPeriodButtons();
  SetCommonAttributes();
  Program().timePeriod = 1;
  SetMenu(LoadMenuResource("menu1"));
}

void TFrequencyAnalyzerWindow::Paint(DeviceContext& dc, const Rect&) {
  ProgramState& program = Program();
  Canvas canvas(dc, CanvasKind::Paint, Caption(), program.drawLog);
  PaintFrequencyAnalyzer(canvas, program.store.RecentDraws(), program.timePeriod);
}
