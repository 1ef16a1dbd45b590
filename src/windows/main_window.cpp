#include "windows/main_window.h"

#include <memory>

#include "analysis/random_generator.h"
#include "canvas/canvas.h"
#include "commands/command_ids.h"
#include "data/draw_data.h"
#include "platform/win/application.h"
#include "platform/win/dialog.h"
#include "windows/chart_date_window.h"
#include "windows/conjunction_analyzer_window.h"
#include "windows/entry_date_window.h"
#include "windows/frequency_analyzer_window.h"
#include "windows/graph_date_window.h"
#include "windows/help_dialogs.h"
#include "windows/overdue_chart_window.h"
#include "windows/patterns_window.h"
#include "windows/program_state.h"
#include "windows/random_generator_window.h"
#include "windows/regression_analyzer_window.h"
#include "windows/resources.h"
#include "windows/skipping_habit_window.h"

namespace {

// Popup, visible, caption with thin border, system menu, minimize box.
constexpr std::uint32_t kMainWindowStyle = 0x90CA0000u;

struct MainButton {
  int id;
  const char* text;
  int x, y, width, height;
};

constexpr MainButton kMainButtons[] = {
    {Id::kFrequencyAnalyses, "Frequency Analyses", 10, 260, 229, 35},
    {Id::kRegressionAnalyses, "Regression Analyses", 30, 295, 229, 35},
    {Id::kConjunctionAnalyses, "Conjunction Analyses", 50, 330, 229, 35},
    {Id::kOverdueChart, "'OVERDUE' Chart", 70, 365, 229, 35},
    {Id::kFrequencyChart, "Frequency Chart", 90, 400, 229, 35},
    {Id::kPatterns, "Patterns", 399, 260, 229, 35},
    {Id::kSkippingHabit, "Skipping Habit Table", 379, 295, 229, 35},
    {Id::kArchives, "Archives and Trend Analyses", 359, 330, 229, 35},
    {Id::kEnterData, "Enter New or Change Old Data", 339, 365, 229, 35},
    {Id::kRandomGenerator, "Random Generator", 319, 400, 229, 35},
    {Id::kExitProgram, "Exit Program", 259, 260, 120, 70},
};

std::unique_ptr<TWindow> MakeFirstLevelWindow(int buttonId, TWindow* parent) {
  switch (buttonId) {
    case Id::kFrequencyAnalyses:
      return std::make_unique<TFrequencyAnalyzerWindow>(parent, "Frequency Analyzer");
    case Id::kRegressionAnalyses:
      return std::make_unique<TRegressionAnalyzerWindow>(parent, "Regression Analyzer");
    case Id::kConjunctionAnalyses:
      return std::make_unique<TConjunctionAnalyzerWindow>(parent, "Conjunction Analyzer");
    case Id::kOverdueChart:
      return std::make_unique<TOverdueChartWindow>(parent, "'OVERDUE' Chart");
    case Id::kFrequencyChart:
      return std::make_unique<TChartDateWindow>(parent, "Frequency Chart - Select Date");
    case Id::kPatterns:
      return std::make_unique<TPatternsWindow>(parent, "Patterns");
    case Id::kEnterData:
      return std::make_unique<TEntryDateWindow>(parent, "Enter New or Change Old Data - Select Date");
    case Id::kArchives:
      return std::make_unique<TGraphDateWindow>(parent, "Archives - Trend Graph Select Date");
    case Id::kSkippingHabit:
      return std::make_unique<TSkippingHabitWindow>(parent, "Skipping Habit Table");
    case Id::kRandomGenerator:
      return std::make_unique<TRandomGeneratorWindow>(parent, "Random Numbers Generator");
  }
  return nullptr;
}

}  // namespace

const HandlerEntry TMainWindow::kEntries[] = {
    {HandlerKind::Message, kMsgDestroy, Handle(&TMainWindow::WmDestroy)},
    {HandlerKind::Control, Id::kFrequencyAnalyses, Handle(&TMainWindow::OpenWindowButton)},
    {HandlerKind::Control, Id::kRegressionAnalyses, Handle(&TMainWindow::OpenWindowButton)},
    {HandlerKind::Control, Id::kConjunctionAnalyses, Handle(&TMainWindow::OpenWindowButton)},
    {HandlerKind::Control, Id::kOverdueChart, Handle(&TMainWindow::OpenWindowButton)},
    {HandlerKind::Control, Id::kFrequencyChart, Handle(&TMainWindow::OpenWindowButton)},
    {HandlerKind::Control, Id::kPatterns, Handle(&TMainWindow::OpenWindowButton)},
    {HandlerKind::Control, Id::kEnterData, Handle(&TMainWindow::OpenWindowButton)},
    {HandlerKind::Control, Id::kArchives, Handle(&TMainWindow::OpenWindowButton)},
    {HandlerKind::Control, Id::kSkippingHabit, Handle(&TMainWindow::OpenWindowButton)},
    {HandlerKind::Control, Id::kRandomGenerator, Handle(&TMainWindow::OpenWindowButton)},
    {HandlerKind::Control, Id::kExitProgram, Handle(&TMainWindow::ExitProgram)},
    {HandlerKind::Command, Cm::kAbout, Handle(&TMainWindow::About)},
    {HandlerKind::Command, Cm::kReportLoadError, Handle(&TMainWindow::ReportLoadError)},
    {HandlerKind::Command, Cm::kHelpFrequencyAnalyzer, Handle(&TMainWindow::HelpCommand)},
    {HandlerKind::Command, Cm::kHelpRegressionAnalyzer, Handle(&TMainWindow::HelpCommand)},
    {HandlerKind::Command, Cm::kHelpConjunctionAnalyzer, Handle(&TMainWindow::HelpCommand)},
    {HandlerKind::Command, Cm::kHelpOverdueChart, Handle(&TMainWindow::HelpCommand)},
    {HandlerKind::Command, Cm::kHelpFrequencyChart, Handle(&TMainWindow::HelpCommand)},
    {HandlerKind::Command, Cm::kHelpPatterns, Handle(&TMainWindow::HelpCommand)},
    {HandlerKind::Command, Cm::kHelpEnterData, Handle(&TMainWindow::HelpCommand)},
    {HandlerKind::Command, Cm::kHelpArchives, Handle(&TMainWindow::HelpCommand)},
    {HandlerKind::Command, Cm::kHelpSkippingHabit, Handle(&TMainWindow::HelpCommand)},
    {HandlerKind::Command, Cm::kHelpRandomGenerator, Handle(&TMainWindow::HelpCommand)},
    {HandlerKind::Command, Cm::kHelpChartSelectDate, Handle(&TMainWindow::HelpCommand)},
    {HandlerKind::Command, Cm::kHelpChart, Handle(&TMainWindow::HelpCommand)},
    {HandlerKind::Command, Cm::kHelpEntrySelectDate, Handle(&TMainWindow::HelpCommand)},
    {HandlerKind::Command, Cm::kHelpEntry, Handle(&TMainWindow::HelpCommand)},
    {HandlerKind::Command, Cm::kHelpGraphSelectDate, Handle(&TMainWindow::HelpCommand)},
    {HandlerKind::Command, Cm::kHelpGraph, Handle(&TMainWindow::HelpCommand)},
};

const HandlerTable TMainWindow::kHandlers{&TWindow::kHandlers, kEntries};

TMainWindow::TMainWindow(TWindow* parent, std::string caption) : TWindow(parent, std::move(caption)) {
  for (const MainButton& b : kMainButtons) AddButton(b.id, b.text, b.x, b.y, b.width, b.height);
  SetStyle(kMainWindowStyle);
  SetMenu(LoadMenuResource("menum"));
  SetPosition(0, 0);
  SetSize(640, 480);
  SetupWindowClass();

  ProgramState& program = Program();
  program.view = View::None;
  DrawDataLoad load = LoadDrawData(program.dataFolder);
  program.store = std::move(load.store);
  loadError_ = std::move(load.error);
  DrawRandomSet(program.randomSet);
  program.testedNumber = 1;
}

TMainWindow::TMainWindow(TWindow* parent, std::string caption, FamilyWindow)
    : TWindow(parent, std::move(caption)) {}

// The class settings every window of the program shares: the light grey
// background (the window layer's class default), the icon "TK"; the logo is
// loaded here, once, by the main window.
void TMainWindow::SetupWindowClass() {
  SetBackground(kClassBackground);
  logo_ = LoadBitmapResource("BITMAP_1");
}

void TMainWindow::Paint(DeviceContext& dc, const Rect&) {
  if (!logo_) return;
  Canvas canvas(dc, CanvasKind::Paint, Caption(), Program().drawLog);
  canvas.Blit(220, 40, *logo_);
  if (loadError_.Failed() && !loadErrorPosted_) {
    loadErrorPosted_ = true;
    App().PostMessage(*this, Message::Command(Cm::kReportLoadError));
  }
}

void TMainWindow::ReportLoadError(const Message&) {
  std::string text = "The saved draws cannot be used: " + loadError_.Message() + ".";
  if (!loadError_.keptAs.empty())
    text += " The file is left as it is and will be kept as " + loadError_.keptAs + " when a draw is saved.";
  text += " The program uses the built-in draw history.";
  MessageBox(*this, kProgramTitle, text);
}

void TMainWindow::WmDestroy(const Message&) {
  logo_.reset();
}

void TMainWindow::OpenWindowButton(const Message& message) {
  if (Program().view != View::None) return;
  Menu* menu = GetMenu();
  menu->Enable(Cm::kAbout, false);
  for (int command = Cm::kMainHelpFirst; command <= Cm::kMainHelpLast; ++command)
    menu->Enable(command, false);
  App().MakeWindow(MakeFirstLevelWindow(message.id, this));
}

void TMainWindow::ExitProgram(const Message&) {
  if (Program().view == View::None) CloseWindow();
}

void TMainWindow::About(const Message& message) {
  RunHelpDialog(*this, message.id);
}

void TMainWindow::HelpCommand(const Message& message) {
  RunHelpDialog(*this, message.id);
}
