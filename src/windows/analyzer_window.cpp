#include "windows/analyzer_window.h"

#include "analysis/random_generator.h"
#include "commands/command_ids.h"
#include "platform/win/application.h"
#include "windows/program_state.h"

namespace {

// Visible pop-up with a caption and thin border.
constexpr std::uint32_t kFamilyStyle = 0x90C00000u;

constexpr Rect kPictureArea{3, 3, 637, 394};

}  // namespace

const std::vector<HandlerEntry> TAnalyzerWindow::kEntries = [] {
  std::vector<HandlerEntry> entries;
  auto add = [&entries](HandlerKind kind, int first, int last, Handler handler) {
    for (int number = first; number <= last; ++number) entries.push_back({kind, number, handler});
  };
  const HandlerKind control = HandlerKind::Control;
  const HandlerKind command = HandlerKind::Command;
  add(control, Id::kYear, Id::kThreeWeeks, Handle(&TAnalyzerWindow::PeriodButton));
  add(control, Id::kExit, Id::kExit, Handle(&TAnalyzerWindow::FirstLevelExit));
  add(control, Id::kNumberDown, Id::kNumberDown, Handle(&TAnalyzerWindow::NumberDown));
  add(control, Id::kNumberUp, Id::kNumberUp, Handle(&TAnalyzerWindow::NumberUp));
  add(control, Id::kGenerateRandom, Id::kGenerateRandom, Handle(&TAnalyzerWindow::GenerateRandomNumbers));
  add(command, Cm::kTimePeriodFirst, Cm::kTimePeriodLast, Handle(&TAnalyzerWindow::TimePeriodCommand));
  add(command, Cm::kNumberToTestFirst, Cm::kNumberToTestLast, Handle(&TAnalyzerWindow::NumberToTest));
  return entries;
}();

const HandlerTable TAnalyzerWindow::kHandlers{&TProgramWindow::kHandlers, kEntries};

TAnalyzerWindow::TAnalyzerWindow(TWindow* parent, std::string caption, View view)
    : TProgramWindow(parent, std::move(caption)), view_(view) {
  Program().view = view;
}

void TAnalyzerWindow::SetCommonAttributes() {
  SetStyle(kFamilyStyle);
  SetPosition(0, 0);
  SetSize(640, 480);
}

void TAnalyzerWindow::AddPeriodButtons() {
  AddButton(Id::kYear, "Year", 7, 395, 104, 40);
  AddButton(Id::kSixMonths, "6 Months", 111, 395, 104, 40);
  AddButton(Id::kThreeMonths, "3 Months", 215, 395, 104, 40);
  AddButton(Id::kSixWeeks, "6 Weeks", 319, 395, 104, 40);
  AddButton(Id::kThreeWeeks, "3 Weeks", 423, 395, 104, 40);
  AddButton(Id::kExit, "Exit", 527, 395, 105, 40);
}

void TAnalyzerWindow::InvalidatePicture() {
  InvalidateRect(kPictureArea, false);
}

void TAnalyzerWindow::SendPrivateCommand(int command) {
  App().SendCommand(*App().MainWindow(), command);
}

void TAnalyzerWindow::PeriodButton(const Message& message) {
  Program().timePeriod = static_cast<std::int16_t>(message.id - Id::kPeriodBase);
  InvalidatePicture();
}

// A date selection window under its second-level window stays open.
void TAnalyzerWindow::FirstLevelExit(const Message&) {
  ProgramState& program = Program();
  if (IsSecondLevel(program.view)) return;
  Menu* mainMenu = Parent()->GetMenu();
  mainMenu->Enable(Cm::kAbout, true);
  for (int command = Cm::kMainHelpFirst; command <= Cm::kMainHelpLast; ++command)
    mainMenu->Enable(command, true);
  program.view = View::None;
  CloseWindow();
}

void TAnalyzerWindow::NumberDown(const Message&) {
  std::int16_t& number = Program().testedNumber;
  number = number <= 1 ? 35 : static_cast<std::int16_t>(number - 1);
  RedrawSelection();
}

void TAnalyzerWindow::NumberUp(const Message&) {
  std::int16_t& number = Program().testedNumber;
  number = number >= 35 ? 1 : static_cast<std::int16_t>(number + 1);
  RedrawSelection();
}

void TAnalyzerWindow::NumberToTest(const Message& message) {
  Program().testedNumber = static_cast<std::int16_t>(message.id - Cm::kNumberToTestBase);
  RedrawSelection();
}

void TAnalyzerWindow::TimePeriodCommand(const Message& message) {
  Program().timePeriod = static_cast<std::int16_t>(message.id - Cm::kTimePeriodBase);
  RedrawSelection();
}

void TAnalyzerWindow::RedrawSelection() {
  InvalidatePicture();
}

void TAnalyzerWindow::GenerateRandomNumbers(const Message&) {
  InvalidatePicture();
  DrawRandomSet(Program().randomSet);
}
