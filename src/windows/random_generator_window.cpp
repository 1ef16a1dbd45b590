#include "windows/random_generator_window.h"

#include "canvas/canvas.h"
#include "commands/command_ids.h"
#include "pictures/random_generator_picture.h"
#include "windows/program_state.h"

namespace {

constexpr ButtonRow kButtons[] = {
    {Id::kGenerateRandom, "Generate New Random Numbers", 7, 386, 410, 50},
    {Id::kExit, "Exit", 417, 386, 215, 50},
};

constexpr WindowRow kRow{View::RandomGenerator, "Random Numbers Generator", "menu0", kButtons, false};

}  // namespace

TRandomGeneratorWindow::TRandomGeneratorWindow(TWindow* parent, ProgramState& state)
    : TAnalyzerWindow(parent, state, kRow) {}

void TRandomGeneratorWindow::PaintPicture(DeviceContext& dc, const Rect&) {
  ProgramState& program = State();
  Canvas canvas(dc, CanvasKind::Paint, Caption(), program.drawLog);
  PaintRandomGenerator(canvas, program.selection.randomSet);
}
