#include "data_tool/report_picture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/conjunction_analyzer.h"
#include "analysis/patterns.h"
#include "commands/command_ids.h"
#include "data/data_folder.h"
#include "data/draw_file.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/headless/replay_actions.h"
#include "platform/backend/headless/replay_script.h"
#include "windows/lotto_app.h"

namespace {

// A fresh folder under the temporary directory, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cash5-report-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a temporary folder for the picture");
    path_ = pattern;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

ReplayCommand Step(ReplayCommand::Kind kind, int id, Point point) {
  ReplayCommand command;
  command.kind = kind;
  command.id = id;
  command.point = point;
  return command;
}

ReplayCommand Button(int id) {
  return Step(ReplayCommand::Kind::Button, id, {});
}

ReplayCommand Menu(int id) {
  return Step(ReplayCommand::Kind::Menu, id, {});
}

ReplayCommand ClickClient(int x, int y) {
  return Step(ReplayCommand::Kind::ClickClient, 0, {x, y});
}

// Moves a date window's cursor from `from` to `to` with the largest moves
// first; none of them reaches a bound, so each moves its full length.
void Navigate(std::vector<ReplayCommand>& steps, int from, int to) {
  struct Move {
    int draws;
    ReplayCommand back;
    ReplayCommand ahead;
  };
  const Move moves[] = {
      {1000, Menu(Cm::kGoBackFirst + 3), Menu(Cm::kGoForwardFirst + 3)},
      {500, Menu(Cm::kGoBackFirst + 2), Menu(Cm::kGoForwardFirst + 2)},
      {200, Menu(Cm::kGoBackFirst + 1), Menu(Cm::kGoForwardFirst + 1)},
      {100, Menu(Cm::kGoBackFirst), Menu(Cm::kGoForwardFirst)},
      {8, Button(Id::kEightDrawsBack), Button(Id::kEightDrawsAhead)},
      {1, Button(Id::kOneDrawBack), Button(Id::kOneDrawAhead)},
  };
  for (const Move& move : moves) {
    for (; to - from >= move.draws; from += move.draws) steps.push_back(move.ahead);
    for (; from - to >= move.draws; from -= move.draws) steps.push_back(move.back);
  }
}

// The period buttons of the Frequency and Conjunction Analyzers.
void PeriodButton(std::vector<ReplayCommand>& steps, std::int16_t timePeriod) {
  if (timePeriod != 1) steps.push_back(Button(Id::kPeriodBase + timePeriod));
}

void NumberMenu(std::vector<ReplayCommand>& steps, std::int16_t number) {
  if (number != 1) steps.push_back(Menu(Cm::kNumberToTestBase + number));
}

// A click on the number's row of the pattern.
ReplayCommand PatternClick(std::int16_t number) {
  for (std::int16_t y = 0; y < 480; ++y) {
    if (NumberAtClick(y) == number) return ClickClient(320, y);
  }
  throw std::logic_error("no row of the pattern holds number " + std::to_string(number));
}

// A click on the number's column of the conjunction chart.
ReplayCommand ConjunctionClick(std::int16_t number) {
  constexpr std::int16_t kY = 200;
  for (std::int16_t x = 0; x < 640; ++x) {
    if (ConjunctionClickNumber(x, kY) == number) return ClickClient(x, kY);
  }
  throw std::logic_error("no column of the chart holds number " + std::to_string(number));
}

// The program starts with number 1 and each window with the year; only
// other choices take a step.
std::vector<ReplayCommand> Steps(const ReportRequest& request, std::int16_t drawCount,
                                 std::optional<std::int16_t> drawIndex) {
  const std::int16_t period = request.timePeriod.value_or(1);
  const std::int16_t number = request.testedNumber.value_or(1);
  std::vector<ReplayCommand> steps;
  switch (request.kind) {
    case ReportKind::Frequency:
      steps.push_back(Button(Id::kFrequencyAnalyses));
      PeriodButton(steps, period);
      break;
    case ReportKind::Regression:
      steps.push_back(Button(Id::kRegressionAnalyses));
      NumberMenu(steps, number);
      break;
    case ReportKind::Conjunction:
      steps.push_back(Button(Id::kConjunctionAnalyses));
      PeriodButton(steps, period);
      if (number != 1) steps.push_back(ConjunctionClick(number));
      break;
    case ReportKind::Overdue:
      steps.push_back(Button(Id::kOverdueChart));
      break;
    case ReportKind::FrequencyChart:
      steps.push_back(Button(Id::kFrequencyChart));
      Navigate(steps, drawCount - 1, drawIndex.value_or(drawCount - 1));
      steps.push_back(Button(Id::kOpenSecondLevel));
      break;
    case ReportKind::Patterns:
      steps.push_back(Button(Id::kPatterns));
      if (number != 1) steps.push_back(PatternClick(number));
      break;
    case ReportKind::Skips:
      steps.push_back(Button(Id::kSkippingHabit));
      if (period != 1) steps.push_back(Menu(Cm::kTimePeriodBase + period));
      NumberMenu(steps, number);
      break;
    case ReportKind::Trend:
      steps.push_back(Button(Id::kArchives));
      Navigate(steps, 0, drawIndex.value_or(0));
      steps.push_back(Button(Id::kOpenSecondLevel));
      NumberMenu(steps, number);
      break;
  }
  return steps;
}

}  // namespace

Bitmap ReportPicture(const ReportRequest& request, std::span<const DrawNumbers> history, bool savedHistory,
                     std::optional<std::int16_t> drawIndex) {
  const ScratchFolder scratch;
  const DataFolder folder{scratch.Path(), {}};
  if (savedHistory) {
    const std::string text = FormatDrawCsv(history);
    std::ofstream out(folder.File(kDrawHistoryFile), std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write the draws for the picture in " + scratch.Path());
  }

  const std::vector<ReplayCommand> steps =
      Steps(request, static_cast<std::int16_t>(history.size()), drawIndex);
  HeadlessBackend backend;
  TLottoApp app(folder);
  std::size_t next = 0;
  Bitmap picture;
  std::string failure;
  // Each step is performed once the loop has handled everything the one
  // before caused, paints included; after the last the picture is taken.
  backend.SetIdleHandler([&]() {
    try {
      while (next < steps.size()) {
        if (InjectReplayInput(app, backend, steps[next++])) return true;
      }
      TWindow* active = app.ActiveWindow();
      if (active == nullptr) throw std::runtime_error("the window did not open");
      picture = app.ClientPixels(*active);
    } catch (const std::exception& e) {
      failure = e.what();
    }
    return false;
  });
  app.Run(backend);
  if (!failure.empty()) throw std::runtime_error("the picture cannot be drawn: " + failure);
  if (picture.Width() == 0)
    throw std::runtime_error("the picture cannot be drawn: the program did not start");
  return picture;
}
