/*
 * Walks the program through its windows and checks the state that goes with each: the current
 * view, the caption and type of the active window, the enabled menu items and the number of open
 * windows. Paths() lists the routes as button presses with the expected result of each, and both
 * the transition test and the closing test replay them in new sessions. The other tests check that
 * a window covered by another ignores its controls, and which parts of the selection survive a
 * change of window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_ids.h"
#include "session_fixture.h"
#include "windows/program_state.h"

namespace {

// One button press and what must hold once it has been handled.
struct Step {
  int button;  // pressed in the active window
  View view;
  const char* caption;  // of the active window afterwards
  const char* type;
};

// A route that starts at the main window with nothing open; its steps build on one another and
// must run in order.
struct Path {
  const char* name;
  std::vector<Step> steps;
};

constexpr const char* kMain = "Tesk 'Cash 5' Lottery Analyzer";

// The closing step of each path: Exit in a first-level window leads back to the main window and
// View::None.
Step Back() {
  return {Id::kExit, View::None, kMain, "TMainWindow"};
}

// Three routes go two levels deep: from a date window, 1020 opens the second-level window and 1017
// returns to the date window, whose own Exit then ends the route.
std::vector<Path> Paths() {
  return {
      {"frequency",
       {{1000, View::FrequencyAnalyzer, "Frequency Analyzer", "TFrequencyAnalyzerWindow"}, Back()}},
      {"regression",
       {{1001, View::RegressionAnalyzer, "Regression Analyzer", "TRegressionAnalyzerWindow"}, Back()}},
      {"conjunction",
       {{1002, View::ConjunctionAnalyzer, "Conjunction Analyzer", "TConjunctionAnalyzerWindow"}, Back()}},
      {"overdue", {{1003, View::OverdueChart, "'OVERDUE' Chart", "TOverdueChartWindow"}, Back()}},
      {"chart",
       {{1004, View::ChartDate, "Frequency Chart - Select Date", "TChartDateWindow"},
        {1020, View::FrequencyChart, "Frequency Chart", "TFrequencyChartWindow"},
        {1017, View::ChartDate, "Frequency Chart - Select Date", "TChartDateWindow"},
        Back()}},
      {"patterns", {{1005, View::Patterns, "Patterns", "TPatternsWindow"}, Back()}},
      {"entry",
       {{1006, View::EntryDate, "Enter New or Change Old Data - Select Date", "TEntryDateWindow"},
        {1020, View::DrawEntry, "Enter New Data", "TDrawEntryWindow"},
        {1017, View::EntryDate, "Enter New or Change Old Data - Select Date", "TEntryDateWindow"},
        Back()}},
      {"graph",
       {{1007, View::GraphDate, "Archives - Trend Graph Select Date", "TGraphDateWindow"},
        {1020, View::TrendGraph, "Trend Graph", "TTrendGraphWindow"},
        {1017, View::GraphDate, "Archives - Trend Graph Select Date", "TGraphDateWindow"},
        Back()}},
      {"skipping", {{1008, View::SkippingHabit, "Skipping Habit Table", "TSkippingHabitWindow"}, Back()}},
      {"random",
       {{1009, View::RandomGenerator, "Random Numbers Generator", "TRandomGeneratorWindow"}, Back()}},
  };
}

// Items 12 and 109..118 of the main menu are enabled exactly when no window is open.
void ExpectMainMenuEnabled(Session& session, bool enabled, const std::string& where) {
  const Menu* menu = session.Main().GetMenu();
  ASSERT_NE(menu, nullptr);
  // IsEnabled yields an optional, so an item absent from the menu equals neither true nor false
  // and fails the check either way.
  EXPECT_EQ(menu->IsEnabled(Cm::kAbout), enabled) << where;
  for (int command = Cm::kMainHelpFirst; command <= Cm::kMainHelpLast; ++command)
    EXPECT_EQ(menu->IsEnabled(command), enabled) << where << " item " << command;
}

TEST(ViewState, TransitionsOfEveryWindow) {
  for (const Path& path : Paths()) {
    Session session;
    EXPECT_EQ(session.State().selection.view, View::None);
    ExpectMainMenuEnabled(session, true, path.name);
    for (const Step& step : path.steps) {
      const std::string where = std::string(path.name) + " after " + std::to_string(step.button);
      session.Button(step.button);
      EXPECT_EQ(session.State().selection.view, step.view) << where;
      EXPECT_EQ(session.Active().Caption(), step.caption) << where;
      EXPECT_STREQ(session.Active().TypeName(), step.type) << where;
      ExpectMainMenuEnabled(session, step.view == View::None, where);
      // Every window of the family covers the main window exactly.
      EXPECT_EQ(session.Active().WindowRect(), (Rect{0, 0, 640, 480})) << where;
    }
    // Each path ends at the main window, which must be the one window left; a closed window still
    // in the list would show here.
    EXPECT_EQ(session.App().Windows().size(), 1u) << path.name;
  }
}

TEST(ViewState, MainButtonsAreInertWhileAWindowIsOpen) {
  Session session;
  session.Button(Id::kRegressionAnalyses);
  // The range ends with the exit button, so Running() below also proves that the program cannot be
  // ended from the covered main window.
  for (int id = Id::kFrequencyAnalyses; id <= Id::kExitProgram; ++id) {
    // Sent to the main window by name, because Session::Button would send it to the open analyzer.
    session.App().SendMessage(session.Main(), Message::Control(id));
    session.Pump();
    EXPECT_EQ(session.State().selection.view, View::RegressionAnalyzer) << id;
    EXPECT_EQ(session.App().Windows().size(), 2u) << id;
    EXPECT_TRUE(session.App().Running()) << id;
  }
}

TEST(ViewState, DateWindowIgnoresItsCommandsWhileTheSecondLevelWindowIsOpen) {
  for (int opener : {Id::kFrequencyChart, Id::kEnterData, Id::kArchives}) {
    Session session;
    session.Button(opener);
    const DateCursor before = session.State().selection.cursor;
    // The view just reached tells which date window opened, and so which second-level view must
    // follow: ChartDate leads to FrequencyChart, EntryDate to DrawEntry, GraphDate to TrendGraph.
    const View secondLevel = session.State().selection.view == View::ChartDate   ? View::FrequencyChart
                             : session.State().selection.view == View::EntryDate ? View::DrawEntry
                                                                                 : View::TrendGraph;
    // Taken before the second level opens, since Active() then returns the new window.
    TWindow& dateWindow = session.Active();
    session.Button(Id::kOpenSecondLevel);
    ASSERT_EQ(session.State().selection.view, secondLevel);
    for (int id :
         {Id::kExit, Id::kOpenSecondLevel, Id::kOneDrawBack, Id::kEightDrawsAhead, Id::kLastEnteredDraw}) {
      session.App().SendMessage(dateWindow, Message::Control(id));
      session.Pump();
      EXPECT_EQ(session.State().selection.view, secondLevel) << opener << " control " << id;
      // The main window, the date window and the second-level window: none closed by Exit, no
      // further one opened.
      EXPECT_EQ(session.App().Windows().size(), 3u) << opener << " control " << id;
      // The draw-stepping buttons would move the cursor if the covered window still obeyed them.
      EXPECT_EQ(session.State().selection.cursor, before) << opener << " control " << id;
    }
  }
}

// While a second-level window is open, the date window beneath it has its help item and its items
// 301 to 404 greyed; closing the upper window enables them again.
TEST(ViewState, SecondLevelWindowGreysAndRestoresTheDateWindowsItems) {
  struct Case {
    int opener;
    int help;
    bool hasGoItems;
  };
  for (const Case& c : {Case{Id::kFrequencyChart, Cm::kHelpChartSelectDate, true},
                        Case{Id::kEnterData, Cm::kHelpEntrySelectDate, false},
                        Case{Id::kArchives, Cm::kHelpGraphSelectDate, true}}) {
    Session session;
    session.Button(c.opener);
    TWindow& dateWindow = session.Active();
    // Checks the date window's menu even when another window is active, fetching it anew on each
    // call.
    auto expectItems = [&](bool enabled) {
      const Menu* menu = dateWindow.GetMenu();
      EXPECT_EQ(menu->IsEnabled(c.help), enabled) << c.opener;
      // The menu of the data entry date window lacks these items altogether, so there IsEnabled
      // must give no value rather than false.
      for (int command : {301, 302, 303, 304, 401, 402, 403, 404}) {
        if (c.hasGoItems)
          EXPECT_EQ(menu->IsEnabled(command), enabled) << c.opener << " item " << command;
        else
          EXPECT_FALSE(menu->IsEnabled(command).has_value()) << c.opener << " item " << command;
      }
    };
    expectItems(true);
    session.Button(Id::kOpenSecondLevel);
    expectItems(false);
    session.Button(Id::kSecondLevelExit);
    expectItems(true);
  }
}

TEST(ViewState, TimePeriodIsResetOnlyByTheWindowsThatUseIt) {
  {
    Session session;
    // Before any window has opened the period is 0, a value outside the 1 to 6 that the menus can
    // select.
    EXPECT_EQ(session.State().selection.timePeriod, 0);
    EXPECT_EQ(session.State().selection.testedNumber, 1);
  }
  struct Case {
    int button;
    bool resets;
  };
  for (const Case& c :
       {Case{1000, true}, Case{1001, true}, Case{1002, true}, Case{1003, true}, Case{1004, false},
        Case{1005, true}, Case{1006, false}, Case{1007, false}, Case{1008, true}, Case{1009, false}}) {
    Session session;
    // 4 differs from both the initial 0 and the reset value 1, so a period left alone cannot be
    // mistaken for one that was reset.
    session.State().selection.timePeriod = 4;
    session.Button(c.button);
    EXPECT_EQ(session.State().selection.timePeriod, c.resets ? 1 : 4) << c.button;
  }
}

TEST(ViewState, TestedNumberCarriesOverFromOneWindowToTheNext) {
  Session session;
  session.Button(Id::kRegressionAnalyses);
  // The first item selects 1, so 16 further on selects 17; Number UP in the next window then makes
  // it 18.
  session.Command(Cm::kNumberToTestFirst + 16);
  session.Button(Id::kExit);
  session.Button(Id::kSkippingHabit);
  EXPECT_EQ(session.State().selection.testedNumber, 17);
  session.Button(Id::kNumberUp);
  session.Button(Id::kExit);
  session.Button(Id::kArchives);
  session.Button(Id::kOpenSecondLevel);
  // The number has also passed unchanged through the date window, which lies between the main
  // window and the Trend Graph.
  EXPECT_EQ(session.State().selection.testedNumber, 18);
}

TEST(ViewState, ClosingTheMainWindowEndsTheProgramInEveryState) {
  for (const Path& path : Paths()) {
    // Every state the path passes through, up to but not including the last Exit.
    for (std::size_t depth = 0; depth < path.steps.size(); ++depth) {
      // A new session for each depth, because closing the main window ends the program. Depth 0
      // has no window open; for the chart path, depth 2 has the date window and the Frequency
      // Chart open.
      Session session;
      for (std::size_t i = 0; i < depth; ++i) session.Button(path.steps[i].button);
      // Closes the main window directly, whatever lies on top of it; the windows above must go
      // with it, leaving the list empty.
      session.Main().CloseWindow();
      session.Pump();
      EXPECT_FALSE(session.App().Running()) << path.name << " depth " << depth;
      EXPECT_TRUE(session.App().Windows().empty()) << path.name << " depth " << depth;
    }
  }
}

}  // namespace
