#include "windows/analyzer_window.h"

#include <memory>

#include "analysis/random_generator.h"
#include "canvas/canvas.h"
#include "commands/command_ids.h"
#include "pictures/date_selection_model.h"
#include "pictures/draw_entry_model.h"
#include "pictures/draw_entry_picture.h"
#include "pictures/patterns_picture.h"
#include "pictures/skipping_habit_picture.h"
#include "platform/win/application.h"
#include "windows/draw_entry_window.h"
#include "windows/frequency_chart_window.h"
#include "windows/program_state.h"
#include "windows/trend_graph_window.h"

namespace {

// Visible pop-up with a caption and thin border.
constexpr std::uint32_t kFamilyStyle = 0x90C00000u;

constexpr Rect kPictureArea{3, 3, 637, 394};

void EnableItems(Menu* menu, int first, int last, bool enabled) {
  if (menu == nullptr) return;
  for (int command = first; command <= last; ++command) menu->Enable(command, enabled);
}

// The items that could change the chosen draw, greyed while a second-level
// window is open above the date selection window.
void EnableGoItems(Menu* menu, bool enabled) {
  EnableItems(menu, Cm::kGoBackFirst, Cm::kGoBackLast, enabled);
  EnableItems(menu, Cm::kGoForwardFirst, Cm::kGoForwardLast, enabled);
}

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
  add(control, Id::kSecondLevelExit, Id::kSecondLevelExit, Handle(&TAnalyzerWindow::SecondLevelExit));
  add(control, Id::kGenerateRandom, Id::kGenerateRandom, Handle(&TAnalyzerWindow::GenerateRandomNumbers));
  add(control, Id::kOpenSecondLevel, Id::kOpenSecondLevel, Handle(&TAnalyzerWindow::OpenSecondLevel));
  add(control, Id::kOneDrawBack, Id::kLastEnteredDraw, Handle(&TAnalyzerWindow::Navigate));
  add(command, Cm::kTimePeriodFirst, Cm::kTimePeriodLast, Handle(&TAnalyzerWindow::TimePeriodCommand));
  add(command, Cm::kGoBackFirst, Cm::kGoBackLast, Handle(&TAnalyzerWindow::Navigate));
  add(command, Cm::kGoForwardFirst, Cm::kGoForwardLast, Handle(&TAnalyzerWindow::Navigate));
  add(command, Cm::kNumberToTestFirst, Cm::kNumberToTestLast, Handle(&TAnalyzerWindow::NumberToTest));
  add(command, Cm::kRedrawPattern, Cm::kRedrawPattern, Handle(&TAnalyzerWindow::RedrawPatternCommand));
  add(command, Cm::kRedrawSkipTable, Cm::kRedrawSkipTable, Handle(&TAnalyzerWindow::RedrawSkipTableCommand));
  add(command, Cm::kToggleEntry, Cm::kToggleEntry, Handle(&TAnalyzerWindow::ToggleEntry));
  return entries;
}();

const HandlerTable TAnalyzerWindow::kHandlers{&TMainWindow::kHandlers, kEntries};

TAnalyzerWindow::TAnalyzerWindow(TWindow* parent, std::string caption, View view)
    : TMainWindow(parent, std::move(caption), FamilyWindow{}) {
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

void TAnalyzerWindow::FirstLevelExit(const Message&) {
  ProgramState& program = Program();
  if (IsSecondLevel(program.view)) return;
  Menu* mainMenu = Parent()->GetMenu();
  mainMenu->Enable(Cm::kAbout, true);
  EnableItems(mainMenu, Cm::kMainHelpFirst, Cm::kMainHelpLast, true);
  program.view = View::None;
  CloseWindow();
}

void TAnalyzerWindow::SecondLevelExit(const Message&) {
  ProgramState& program = Program();
  Menu* parentMenu = Parent()->GetMenu();
  EnableGoItems(parentMenu, true);
  switch (program.view) {
    case View::FrequencyChart:
      program.view = View::ChartDate;
      parentMenu->Enable(Cm::kHelpChartSelectDate, true);
      break;
    case View::TrendGraph:
      program.view = View::GraphDate;
      parentMenu->Enable(Cm::kHelpGraphSelectDate, true);
      break;
    case View::DrawEntry:
      program.view = View::EntryDate;
      parentMenu->Enable(Cm::kHelpEntrySelectDate, true);
      break;
    default:
      break;
  }
  CloseWindow();
}

void TAnalyzerWindow::NumberDown(const Message&) {
  std::int16_t& number = Program().testedNumber;
  number = number <= 1 ? 35 : static_cast<std::int16_t>(number - 1);
  SelectionRedraw();
}

void TAnalyzerWindow::NumberUp(const Message&) {
  std::int16_t& number = Program().testedNumber;
  number = number >= 35 ? 1 : static_cast<std::int16_t>(number + 1);
  SelectionRedraw();
}

void TAnalyzerWindow::NumberToTest(const Message& message) {
  Program().testedNumber = static_cast<std::int16_t>(message.id - Cm::kNumberToTestBase);
  SelectionRedraw();
}

void TAnalyzerWindow::TimePeriodCommand(const Message& message) {
  Program().timePeriod = static_cast<std::int16_t>(message.id - Cm::kTimePeriodBase);
  SelectionRedraw();
}

// The Skipping Habit Table redraws its table in place; every other window
// repaints its picture area.
void TAnalyzerWindow::SelectionRedraw() {
  if (Program().view == View::SkippingHabit)
    SendPrivateCommand(Cm::kRedrawSkipTable);
  else
    InvalidatePicture();
}

void TAnalyzerWindow::GenerateRandomNumbers(const Message&) {
  InvalidatePicture();
  DrawRandomSet(Program().randomSet);
}

void TAnalyzerWindow::OpenSecondLevel(const Message&) {
  ProgramState& program = Program();
  Menu* menu = GetMenu();
  switch (program.view) {
    case View::ChartDate:
      menu->Enable(Cm::kHelpChartSelectDate, false);
      EnableGoItems(menu, false);
      App().MakeWindow(std::make_unique<TFrequencyChartWindow>(this, "Frequency Chart"));
      break;
    case View::EntryDate:
      menu->Enable(Cm::kHelpEntrySelectDate, false);
      App().MakeWindow(std::make_unique<TDrawEntryWindow>(this, "Enter New Data"));
      break;
    case View::GraphDate:
      menu->Enable(Cm::kHelpGraphSelectDate, false);
      EnableGoItems(menu, false);
      App().MakeWindow(std::make_unique<TTrendGraphWindow>(this, "Trend Graph"));
      break;
    default:
      break;
  }
}

void TAnalyzerWindow::Navigate(const Message& message) {
  ProgramState& program = Program();
  const std::optional<DateWindowKind> kind = DateWindowKindOf(program.view);
  if (IsSecondLevel(program.view) || !kind) return;
  const std::optional<DateCursor> moved = NavigateDateCursor(*kind, message.id, program.cursor);
  if (!moved) return;
  program.cursor = *moved;
  SendPrivateCommand(Cm::kRedrawDateArea);
}

void TAnalyzerWindow::RedrawPatternCommand(const Message&) {
  ProgramState& program = Program();
  ClientDC dc = GetClientDC();
  Canvas canvas(*dc, CanvasKind::Redraw, Caption(), program.drawLog);
  RedrawPattern(canvas, program.store.RecentDraws(), program.testedNumber, program.pendingClickY);
}

void TAnalyzerWindow::RedrawSkipTableCommand(const Message&) {
  ProgramState& program = Program();
  ClientDC dc = GetClientDC();
  Canvas canvas(*dc, CanvasKind::Redraw, Caption(), program.drawLog);
  RedrawSkipTable(canvas, program.store.DrawHistory(), program.testedNumber, program.timePeriod);
}

void TAnalyzerWindow::ToggleEntry(const Message&) {
  ProgramState& program = Program();
  EntryState& entry = program.entry;
  const EntryToggle toggle = ToggleEntryNumber(entry.numbers, EntryHitNumber(entry.clickX, entry.clickY));
  entry.numbers = toggle.entryNumbers;
  ClientDC dc = GetClientDC();
  Canvas canvas(*dc, CanvasKind::Redraw, Caption(), program.drawLog);
  entry.valid = DrawEntryToggle(canvas, toggle);
}
