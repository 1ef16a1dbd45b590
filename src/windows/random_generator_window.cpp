#include "windows/random_generator_window.h"

#include "canvas/canvas.h"
#include "commands/command_ids.h"
#include "pictures/random_generator_picture.h"
#include "windows/program_state.h"
#include "windows/resources.h"

TRandomGeneratorWindow::TRandomGeneratorWindow(TWindow* parent, std::string caption)
    : TAnalyzerWindow(parent, std::move(caption), View::RandomGenerator) {
  SetCommonAttributes();
  AddButton(Id::kGenerateRandom, "Generate New Random Numbers", 7, 386, 410, 50);
  AddButton(Id::kExit, "Exit", 417, 386, 215, 50);
  SetMenu(LoadMenuResource("menu0"));
}

void TRandomGeneratorWindow::Paint(DeviceContext& dc, const Rect&) {
  ProgramState& program = Program();
  Canvas canvas(dc, CanvasKind::Paint, Caption(), program.drawLog);
  PaintRandomGenerator(canvas, program.randomSet);
}
