#include "windows/regression_analyzer_window.h"

#include "canvas/canvas.h"
#include "commands/command_ids.h"
#include "pictures/regression_analyzer_picture.h"
#include "windows/program_state.h"
#include "windows/resources.h"

TRegressionAnalyzerWindow::TRegressionAnalyzerWindow(TWindow* parent, std::string caption)
    : TAnalyzerWindow(parent, std::move(caption), View::RegressionAnalyzer) {
  AddButton(Id::kNumberDown, "Number DOWN", 7, 395, 208, 40);
  AddButton(Id::kNumberUp, "Number UP", 215, 395, 208, 40);
  AddButton(Id::kExit, "Exit", 423, 395, 209, 40);
  SetCommonAttributes();
  Program().timePeriod = 1;
  SetMenu(LoadMenuResource("menu2"));
}

void TRegressionAnalyzerWindow::Paint(DeviceContext& dc, const Rect&) {
  ProgramState& program = Program();
  Canvas canvas(dc, CanvasKind::Paint, Caption(), program.drawLog);
  PaintRegressionAnalyzer(canvas, program.store.RecentDraws(), program.testedNumber);
}
