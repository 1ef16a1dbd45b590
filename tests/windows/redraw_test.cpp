// Every window that repaints its picture area or redraws in place, after each
// selection change of a run, shows exactly what a fresh window in the same
// state shows: no pixel of an earlier picture stays, none is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "commands/command_ids.h"
#include "data/draw_store.h"
#include "platform/win/button.h"
#include "session_fixture.h"
#include "windows/program_state.h"

namespace {

struct Action {
  enum class Kind { Button, Command, Click };
  Kind kind;
  int a;
  int b = 0;
};

Action Press(int id) {
  return {Action::Kind::Button, id};
}
Action Choose(int command) {
  return {Action::Kind::Command, command};
}
Action Click(int x, int y) {
  return {Action::Kind::Click, x, y};
}

struct WindowCase {
  const char* name;
  std::vector<int> opening;  // main window buttons, then those of a date window
  std::vector<Action> actions;
};

// Draws of `count` whose numbers 7 and 31 change places half way (7 hot, then
// cold; 31 cold, then hot), while 35 comes in bursts and in the latest draws.
std::vector<DrawNumbers> HotThenCold(int count) {
  std::vector<DrawNumbers> history;
  for (int i = 0; i < count; ++i) {
    std::vector<int> numbers{i < count / 2 ? 7 : 31};
    if (i % 60 < 6 || i >= count - 9) numbers.push_back(35);
    for (int k = 0; numbers.size() < 5; ++k) {
      const int n = (i * 4 + k * 5) % 35 + 1;
      if (n != 7 && n != 31 && n != 35 && std::find(numbers.begin(), numbers.end(), n) == numbers.end())
        numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    DrawNumbers draw{};
    for (std::size_t j = 0; j < 5; ++j) draw[j] = static_cast<std::uint8_t>(numbers[j]);
    history.push_back(draw);
  }
  return history;
}

// The history the test sets: empty for the built-in draws.
void UseHistory(Session& session, const std::vector<DrawNumbers>& history) {
  if (!history.empty()) session.State().data.store = DrawStore::FromHistory(history);
}

void Apply(Session& session, const Action& action) {
  switch (action.kind) {
    case Action::Kind::Button:
      session.Button(action.a);
      break;
    case Action::Kind::Command:
      session.Command(action.a);
      break;
    case Action::Kind::Click:
      session.LeftButtonDown(action.a, action.b);
      break;
  }
}

// The client pixels of the active window, its push buttons blanked: a
// button's look (its focus rectangle) depends on how the user got there.
Bitmap PictureOf(Session& session) {
  TWindow& window = session.Active();
  Bitmap pixels = session.App().ClientPixels(window);
  for (const auto& button : window.Buttons()) {
    const Rect r = button->OwnerRect();
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) pixels.SetPixel(x, y, Rgb{});
    }
  }
  return pixels;
}

// The window of `c` opened afresh on `history`, its first paint made with
// `selection`: the last opening button makes the window, the selection is
// put in place, and only then is the window painted.
Bitmap FreshPicture(const WindowCase& c, const std::vector<DrawNumbers>& history,
                    const Selection& selection) {
  Session fresh;
  UseHistory(fresh, history);
  for (std::size_t i = 0; i + 1 < c.opening.size(); ++i) fresh.Button(c.opening[i]);
  fresh.App().SendMessage(fresh.Active(), Message::Control(c.opening.back()));
  fresh.State().selection = selection;
  fresh.Pump();
  return PictureOf(fresh);
}

int Differences(const Bitmap& a, const Bitmap& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) count += a.Pixels()[i] == b.Pixels()[i] ? 0 : 1;
  return count;
}

const std::vector<WindowCase>& Cases() {
  using namespace Id;
  static const std::vector<WindowCase> cases = {
      {"Frequency Analyzer",
       {kFrequencyAnalyses},
       {Press(kThreeWeeks), Press(kSixMonths), Press(kYear), Press(kSixWeeks), Press(kThreeMonths)}},
      {"Regression Analyzer",
       {kRegressionAnalyses},
       {Choose(607), Choose(631), Choose(635), Press(kNumberUp), Press(kNumberDown), Choose(607),
        Choose(612)}},
      {"Conjunction Analyzer",
       {kConjunctionAnalyses},
       {Click(73, 200), Press(kThreeWeeks), Click(616, 392), Press(kSixMonths), Click(300, 200),
        Press(kYear)}},
      {"Skipping Habit Table",
       {kSkippingHabit},
       {Choose(607), Choose(106), Choose(612), Choose(631), Choose(105), Press(kNumberUp), Choose(101),
        Choose(635)}},
      {"Random Numbers Generator",
       {kRandomGenerator},
       {Press(kGenerateRandom), Press(kGenerateRandom), Press(kGenerateRandom)}},
      {"Patterns", {kPatterns}, {Click(300, 60), Click(300, 200), Click(100, 330), Click(500, 120)}},
      {"Frequency Chart - Select Date",
       {kFrequencyChart},
       {Press(kOneDrawBack), Press(kEightDrawsBack), Choose(303), Press(kFirstEnteredDraw), Choose(402),
        Press(kLastEnteredDraw)}},
      {"Enter New or Change Old Data - Select Date",
       {kEnterData},
       {Press(kOneDrawBack), Press(kEightDrawsBack), Press(kOneDrawAhead), Press(kLastEnteredDraw),
        Press(kEightDrawsBack)}},
      {"Archives - Trend Graph Select Date",
       {kArchives},
       {Choose(304), Press(kEightDrawsAhead), Press(kFirstEnteredDraw), Choose(401),
        Press(kLastEnteredDraw)}},
      {"Trend Graph from the first draw",
       {kArchives, kFirstEnteredDraw, kOpenSecondLevel},
       {Choose(607), Choose(631), Choose(635), Press(kNumberDown), Press(kNumberUp), Choose(607)}},
      {"Trend Graph from the opening draw",
       {kArchives, kOpenSecondLevel},
       {Choose(631), Choose(607), Press(kNumberUp), Choose(635)}},
      {"Enter New Data",
       {kEnterData, kOneDrawBack, kOpenSecondLevel},
       {Click(90 + 41 * 2, 155), Click(90 + 41 * 3, 155 + 39), Click(90 + 41 * 2, 155),
        Click(90, 155 + 39 * 4)}},
  };
  return cases;
}

TEST(Redraw, EveryChangeShowsWhatAFreshWindowShows) {
  // The longest gives four-digit skip counts since the first draw (7 and 31
  // are each drawn in 1200 draws running).
  const std::vector<std::vector<DrawNumbers>> histories = {
      {}, HotThenCold(700), HotThenCold(330), HotThenCold(2400)};
  for (const WindowCase& c : Cases()) {
    for (std::size_t h = 0; h < histories.size(); ++h) {
      Session session;
      UseHistory(session, histories[h]);
      for (int id : c.opening) session.Button(id);
      ASSERT_EQ(session.Active().Caption().rfind(std::string(c.name).substr(0, 11), 0), 0u) << c.name;
      for (std::size_t step = 0; step < c.actions.size(); ++step) {
        Apply(session, c.actions[step]);
        const Bitmap shown = PictureOf(session);
        const Bitmap fresh = FreshPicture(c, histories[h], session.State().selection);
        ASSERT_EQ(Differences(shown, fresh), 0) << c.name << ", history " << h << ", after step " << step;
      }
    }
  }
}

}  // namespace
