/*
 * Checks how button presses, menu commands and clicks change the tested number and time period,
 * and what gets repainted in answer. The tests drive a Session, read the outcome from its State()
 * and count Canvas openings in its draw log, which is cleared just before the input so that
 * earlier painting does not count. A probe window built on the shared base class reports the exact
 * rectangle it is asked to paint, and marker pixels show that the button row is left alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_ids.h"
#include "session_fixture.h"
#include "windows/analyzer_window.h"
#include "windows/program_state.h"

namespace {

// A window of the family that records what it is asked to paint.
constexpr ButtonRow kProbeButtons[] = {{Id::kNumberDown, "Number DOWN", 7, 395, 208, 40}};
constexpr WindowRow kProbeRow{View::RegressionAnalyzer, "Probe", nullptr, kProbeButtons, false};

// Adds no handler of its own, so whatever answers a message sent to it comes from TAnalyzerWindow.
class TProbeWindow : public TAnalyzerWindow {
 public:
  // The vector stays the test's own; the window holds a reference, so the test can clear and read
  // it between messages.
  TProbeWindow(TWindow* parent, ProgramState& state, std::vector<Rect>& paints)
      : TAnalyzerWindow(parent, state, kProbeRow), paints_(paints) {}
  void PaintPicture(DeviceContext&, const Rect& invalid) override { paints_.push_back(invalid); }

 private:
  std::vector<Rect>& paints_;
};

// The Canvas openings whose kind the log writes as `kind` ("paint" or "redraw").
int CountOpens(const DrawLog& log, const std::string& kind) {
  // Any string other than "redraw" counts paints.
  const CanvasKind wanted = kind == "redraw" ? CanvasKind::Redraw : CanvasKind::Paint;
  int count = 0;
  for (const DrawOp& op : log.Operations()) {
    // Null for every other kind of log entry, which is then skipped.
    const auto* open = std::get_if<OpenOp>(&op);
    if (open != nullptr && open->kind == wanted) ++count;
  }
  return count;
}

void OpenTrendGraph(Session& session) {
  session.Button(Id::kArchives);
  session.Button(Id::kOpenSecondLevel);
}

// Stepping runs round the range 1 to 35: down from 1 gives 35, up from 35 gives 1. The neighbours
// 2 and 34 check that the wrap does not start one step early.
TEST(Selection, NumberDownAndUpWrapInEveryWindowThatHasThem) {
  struct Case {
    int from;
    int button;
    int to;
  };
  const Case cases[] = {{1, Id::kNumberDown, 35}, {35, Id::kNumberUp, 1},  {17, Id::kNumberDown, 16},
                        {17, Id::kNumberUp, 18},  {2, Id::kNumberDown, 1}, {34, Id::kNumberUp, 35}};
  for (View window : {View::RegressionAnalyzer, View::SkippingHabit, View::TrendGraph}) {
    for (const Case& c : cases) {
      Session session;
      if (window == View::RegressionAnalyzer) session.Button(Id::kRegressionAnalyses);
      if (window == View::SkippingHabit) session.Button(Id::kSkippingHabit);
      if (window == View::TrendGraph) OpenTrendGraph(session);
      // Written straight into the state after the window has opened, so the button must step from
      // the current state, not from a number remembered at opening.
      session.State().selection.testedNumber = static_cast<std::int16_t>(c.from);
      session.Button(c.button);
      EXPECT_EQ(session.State().selection.testedNumber, c.to)
          << testing::PrintToString(window) << " from " << c.from;
    }
  }
}

// Numbers come from commands 600 + n (609 selects 9), periods from commands 100 + p (106 selects
// 6) or from buttons whose id is 716 + p.
TEST(Selection, MenusAndPeriodButtonsSetTheSelection) {
  Session session;
  session.Button(Id::kSkippingHabit);
  for (int command : {601, 609, 635}) {
    session.Command(command);
    EXPECT_EQ(session.State().selection.testedNumber, command - 600);
  }
  for (int command = 101; command <= 106; ++command) {
    session.Command(command);
    EXPECT_EQ(session.State().selection.timePeriod, command - 100);
  }
  // Back to the main window first, because the opener buttons below go to whichever window is
  // active.
  session.Button(Id::kExit);
  for (int opener : {Id::kFrequencyAnalyses, Id::kConjunctionAnalyses}) {
    session.Button(opener);
    for (int id = Id::kYear; id <= Id::kThreeWeeks; ++id) {
      session.Button(id);
      EXPECT_EQ(session.State().selection.timePeriod, id - 716) << opener;
    }
    session.Button(Id::kExit);
  }
}

TEST(Selection, ChoosingTheSelectedNumberOrPeriodStillRepaints) {
  Session session;
  session.Button(Id::kFrequencyAnalyses);
  session.Log().Clear();
  session.Button(Id::kYear);  // TimePeriod is already 1
  EXPECT_EQ(CountOpens(session.Log(), "paint"), 1);
  session.Button(Id::kExit);

  session.Button(Id::kRegressionAnalyses);
  session.Log().Clear();
  // Built from the current number, so the command selects what is already selected.
  session.Command(Cm::kNumberToTestBase + session.State().selection.testedNumber);
  EXPECT_EQ(CountOpens(session.Log(), "paint"), 1);
}

TEST(Selection, SkippingHabitTableRedrawsInPlaceWithoutAPaint) {
  Session session;
  session.Button(Id::kSkippingHabit);
  // A new session already has number 1 selected, so the first two commands change nothing and must
  // still redraw once each.
  for (int command : {Cm::kNumberToTestBase + 1, Cm::kNumberToTestBase + 1, Cm::kTimePeriodFirst + 5}) {
    session.Log().Clear();
    session.Command(command);
    EXPECT_EQ(CountOpens(session.Log(), "paint"), 0) << command;
    EXPECT_EQ(CountOpens(session.Log(), "redraw"), 1) << command;
  }
  session.Log().Clear();
  session.Button(Id::kNumberUp);
  EXPECT_EQ(CountOpens(session.Log(), "paint"), 0);
  EXPECT_EQ(CountOpens(session.Log(), "redraw"), 1);
}

// A click is taken into TestedNumber by the next paint; one outside the click
// area neither repaints nor changes the number, and cancels a pending click.
TEST(Selection, ConjunctionClickChoosesTheNumberAtPaintTime) {
  Session session;
  session.State().selection.testedNumber = 9;
  session.Button(Id::kConjunctionAnalyses);
  EXPECT_EQ(session.State().selection.testedNumber, 9);
  // The rows share one session and depend on their order: a rejected click expects the number left
  // by the row before. Accepted x runs from 57 to 616 in columns 16 pixels wide, and y from 31 to
  // 392, so x = 72 is still number 1, 73 is number 2 and 616 is number 35.
  const struct {
    int x;
    int y;
    int number;
    int paints;
  } clicks[] = {{73, 200, 2, 1},  {56, 200, 2, 0}, {616, 392, 35, 1}, {617, 200, 35, 0},
                {300, 30, 35, 0}, {57, 31, 1, 1},  {300, 393, 1, 0},  {72, 300, 1, 1}};
  for (const auto& c : clicks) {
    session.Log().Clear();
    session.LeftButtonDown(c.x, c.y);
    EXPECT_EQ(session.State().selection.testedNumber, c.number) << c.x << "," << c.y;
    EXPECT_EQ(CountOpens(session.Log(), "paint"), c.paints) << c.x << "," << c.y;
  }

  // An accepted click stays pending: every later paint of the window takes its number again.
  session.LeftButtonDown(300, 200);
  // Overwritten by the paint that the period button causes: the pending click at x = 300 gives
  // (300 - 57) / 16 + 1 = 16.
  session.State().selection.testedNumber = 20;
  session.Button(Id::kThreeWeeks);
  EXPECT_EQ(session.State().selection.testedNumber, 16);
  // x = 10 lies left of the click area, which drops the pending click, so the 20 set next survives
  // the repaint.
  session.LeftButtonDown(10, 200);
  session.State().selection.testedNumber = 20;
  session.Button(Id::kYear);
  EXPECT_EQ(session.State().selection.testedNumber, 20);

  // The clicked number carries over; a new Conjunction Analyzer has no pending click.
  session.LeftButtonDown(616, 200);
  session.Button(Id::kExit);
  session.Button(Id::kRegressionAnalyses);
  EXPECT_EQ(session.State().selection.testedNumber, 35);
  // Moves the number away from the clicked 35; a click kept from the closed window would bring 35
  // back instead of 4.
  session.Command(Cm::kNumberToTestBase + 4);
  session.Button(Id::kExit);
  session.Button(Id::kConjunctionAnalyses);
  EXPECT_EQ(session.State().selection.testedNumber, 4);
}

TEST(Selection, OnlyThePictureAreaIsRepainted) {
  Session session;
  std::vector<Rect> paints;
  // Made directly rather than through a main window button; the Pump that follows gets the first,
  // opening paint out of the way.
  TProbeWindow& probe =
      session.App().Make(std::make_unique<TProbeWindow>(&session.Main(), session.State(), paints));
  session.Pump();
  for (int id : {Id::kYear, Id::kThreeWeeks, Id::kNumberDown, Id::kNumberUp, Id::kGenerateRandom}) {
    paints.clear();
    // SendMessage alone does not handle pending paints as Session::Button does, hence the Pump
    // before the count. The probe has just a Number DOWN button, but the messages need no button
    // to arrive.
    session.App().SendMessage(probe, Message::Control(id));
    session.Pump();
    ASSERT_EQ(paints.size(), 1u) << id;
    EXPECT_EQ(paints[0], (Rect{3, 3, 637, 394})) << id;
  }
  for (int command : {Cm::kNumberToTestFirst, Cm::kNumberToTestLast}) {
    paints.clear();
    session.App().SendCommand(probe, command);
    session.Pump();
    ASSERT_EQ(paints.size(), 1u) << command;
    EXPECT_EQ(paints[0], (Rect{3, 3, 637, 394})) << command;
  }
}

TEST(Selection, TheButtonRowIsLeftAsItIs) {
  const Rgb marker{1, 2, 3};
  Session session;
  session.Button(Id::kRegressionAnalyses);
  TWindow& window = session.Active();
  {
    // The block ends the device context before the button press. Both marks lie below 394, the
    // bottom of the picture area, so a repaint of the whole client area would wipe them out.
    ClientDC dc = window.GetClientDC();
    dc->FillRect({3, 396, 5, 398}, marker);
    dc->FillRect({300, 436, 302, 438}, marker);
  }
  session.Button(Id::kNumberUp);
  const Bitmap pixels = session.App().ClientPixels(window);
  EXPECT_EQ(pixels.Pixel(3, 396), marker);
  EXPECT_EQ(pixels.Pixel(300, 436), marker);
}

}  // namespace
