#include "windows/conjunction_analyzer_window.h"

#include "analysis/conjunction_analyzer.h"
#include "canvas/canvas.h"
#include "pictures/conjunction_analyzer_picture.h"
#include "windows/program_state.h"

namespace {

constexpr WindowRow kRow{View::ConjunctionAnalyzer, "Conjunction Analyzer", "menu3",
                         TAnalyzerWindow::kPeriodButtons, true};

}  // namespace

const HandlerEntry TConjunctionAnalyzerWindow::kEntries[] = {
    {HandlerKind::Message, kMsgLButtonDown, Handle(&TConjunctionAnalyzerWindow::LeftButtonDown)},
};
const HandlerTable TConjunctionAnalyzerWindow::kHandlers{&TAnalyzerWindow::kHandlers, kEntries};

TConjunctionAnalyzerWindow::TConjunctionAnalyzerWindow(TWindow* parent) : TAnalyzerWindow(parent, kRow) {
  Program().conjunctionClickX = kNoConjunctionClick;
}

// An accepted click stays in ConjunctionClickX, so every later paint of this
// window tests the clicked column's number again.
void TConjunctionAnalyzerWindow::Paint(DeviceContext& dc, const Rect&) {
  ProgramState& program = Program();
  program.testedNumber = ApplyConjunctionClick(program.conjunctionClickX, program.testedNumber);
  Canvas canvas(dc, CanvasKind::Paint, Caption(), program.drawLog);
  PaintConjunctionAnalyzer(canvas, program.store.RecentDraws(), program.timePeriod, program.testedNumber);
}

void TConjunctionAnalyzerWindow::LeftButtonDown(const Message& message) {
  const auto x = static_cast<std::int16_t>(message.point.x);
  const auto y = static_cast<std::int16_t>(message.point.y);
  Program().conjunctionClickX = ConjunctionClickX(x, y);
  if (Program().conjunctionClickX != kNoConjunctionClick) InvalidatePicture();
}
