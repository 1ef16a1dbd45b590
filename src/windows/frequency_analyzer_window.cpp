#include "windows/frequency_analyzer_window.h"

#include "canvas/canvas.h"
#include "pictures/frequency_analyzer_picture.h"
#include "windows/program_state.h"

namespace {

constexpr WindowRow kRow{View::FrequencyAnalyzer, "Frequency Analyzer", "menu1",
                         TAnalyzerWindow::kPeriodButtons, true};

}  // namespace

TFrequencyAnalyzerWindow::TFrequencyAnalyzerWindow(TWindow* parent) : TAnalyzerWindow(parent, kRow) {}

void TFrequencyAnalyzerWindow::Paint(DeviceContext& dc, const Rect&) {
  ProgramState& program = Program();
  Canvas canvas(dc, CanvasKind::Paint, Caption(), program.drawLog);
  PaintFrequencyAnalyzer(canvas, program.store.RecentDraws(), program.timePeriod);
}
