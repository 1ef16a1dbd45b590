#include "analysis/frequency_analyzer_window.h"

#include "analysis/frequency_analyzer_picture.h"
#include "ui/canvas.h"
#include "ui/command_ids.h"
#include "ui/program_state.h"
#include "ui/resources.h"

TFrequencyAnalyzerWindow::TFrequencyAnalyzerWindow(TWindow* parent, std::string caption)
    : TAnalyzerWindow(parent, std::move(caption), 1) {
  AddButton(Id::kYear, "Year", 7, 395, 104, 40);
  AddButton(Id::kSixMonths, "6 Months", 111, 395, 104, 40);
  AddButton(Id::kThreeMonths, "3 Months", 215, 395, 104, 40);
  AddButton(Id::kSixWeeks, "6 Weeks", 319, 395, 104, 40);
  AddButton(Id::kThreeWeeks, "3 Weeks", 423, 395, 104, 40);
  AddButton(Id::kExit, "Exit", 527, 395, 105, 40);
  SetCommonAttributes();
  Program().timePeriod = 1;
  SetMenu(LoadMenuResource("menu1"));
}

void TFrequencyAnalyzerWindow::Paint(DeviceContext& dc, const Rect&) {
  ProgramState& program = Program();
  Canvas canvas(dc, CanvasKind::Paint, Caption(), program.drawLog);
  PaintFrequencyAnalyzer(canvas, program.store.RecentDraws(), program.timePeriod);
}
