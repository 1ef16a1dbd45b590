// Loading the draw data at start and saving it after a commit.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "data/draw_calendar.h"
#include "data/draw_data.h"
#include "data/draw_file.h"
#include "data/draw_import.h"
#include "data/draw_store.h"

namespace {

// Draws as a lottery gives them: five different numbers 1..35 from a fixed
// seed, so that one- and two-digit numbers mix as unpredictably as in a real
// history.
std::vector<DrawNumbers> LotteryDraws() {
  std::vector<DrawNumbers> history(kMaxDrawCount);
  std::uint32_t state = 12345;
  for (DrawNumbers& draw : history) {
    std::uint64_t taken = 0;
    for (std::uint8_t& n : draw) {
      do {
        state = state * 1664525u + 1013904223u;
        n = static_cast<std::uint8_t>((state >> 16) % 35 + 1);
      } while ((taken >> n) & 1u);
      taken |= std::uint64_t{1} << n;
    }
  }
  return history;
}

// A full history of 28064 draws (the calendar's whole range), saved in a
// fresh data folder: by default draws of a simple pattern.
class FullHistory {
 public:
  explicit FullHistory(std::vector<DrawNumbers> history = PatternDraws()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "cash5-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
    folder_ = DataFolder{root_ + "/tesk-cash5", ""};
    store_ = DrawStore::FromHistory(std::move(history));
    if (!SaveDrawHistory(folder_, store_, std::span<const DrawChange>())) std::abort();
  }
  ~FullHistory() { std::filesystem::remove_all(root_); }

  const DataFolder& Folder() const { return folder_; }
  const DrawStore& Store() const { return store_; }

  static std::vector<DrawNumbers> PatternDraws() {
    std::vector<DrawNumbers> history(kMaxDrawCount);
    for (std::size_t i = 0; i < history.size(); ++i) {
      const auto first = static_cast<std::uint8_t>(i % 30 + 1);
      history[i] =
          DrawNumbers{first, static_cast<std::uint8_t>(first + 1), static_cast<std::uint8_t>(first + 2),
                      static_cast<std::uint8_t>(first + 3), 35};
    }
    return history;
  }

 private:
  std::string root_;
  DataFolder folder_;
  DrawStore store_;
};

void BM_LoadBuiltIn(benchmark::State& state) {
  for (auto _ : state) {
    DrawStore store = BuiltInDrawStore();
    benchmark::DoNotOptimize(store);
  }
}
BENCHMARK(BM_LoadBuiltIn);

// Loads the history of `full` from its folder, as the program starts.
void LoadSavedHistory(benchmark::State& state, const FullHistory& full) {
  for (auto _ : state) {
    DrawDataLoad load = LoadDrawData(full.Folder());
    if (!load.fromSavedHistory) state.SkipWithError("saved history not used");
    benchmark::DoNotOptimize(load);
  }
}

void BM_LoadSavedHistory28064(benchmark::State& state) {
  LoadSavedHistory(state, FullHistory());
}
BENCHMARK(BM_LoadSavedHistory28064)->Unit(benchmark::kMillisecond);

void BM_LoadSavedLotteryHistory28064(benchmark::State& state) {
  LoadSavedHistory(state, FullHistory(LotteryDraws()));
}
BENCHMARK(BM_LoadSavedLotteryHistory28064)->Unit(benchmark::kMicrosecond);

void BM_ParseDrawCsvLottery28064(benchmark::State& state) {
  const std::string text = FormatDrawCsv(LotteryDraws());
  for (auto _ : state) {
    Result<std::vector<DrawNumbers>> read = ParseDrawCsv(text, "draws.csv");
    if (!read) state.SkipWithError("the history was refused");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ParseDrawCsvLottery28064)->Unit(benchmark::kMicrosecond);

// Another game's history, read through its own calendar: 6 of 49 on
// Wednesdays and Saturdays with a bonus ball of 1..10, as many draws as its
// file holds.
void BM_ParseDrawCsvSixOf49Bonus10436(benchmark::State& state) {
  const Game game{"Lotto", 6, 49, BonusKind::kOwnDrum, 1, 10, 0b0100'1000, CivilDate{2015, 1, 3}};
  std::vector<DrawNumbers> history(static_cast<std::size_t>(MostDraws(game)));
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t of) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<std::uint8_t>((seed >> 16) % of + 1);
  };
  for (DrawNumbers& draw : history) {
    draw = DrawNumbers::Missing(game);
    std::uint64_t taken = 0;
    for (std::uint8_t& n : draw) {
      do n = next(49);
      while ((taken >> n) & 1u);
      taken |= std::uint64_t{1} << n;
    }
    draw.Bonus()[0] = next(10);
  }
  const std::string text = FormatDrawCsv(history, game);
  for (auto _ : state) {
    Result<std::vector<DrawNumbers>> read = ParseDrawCsv(text, "draws.csv", game);
    if (!read) state.SkipWithError("the history was refused");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ParseDrawCsvSixOf49Bonus10436)->Unit(benchmark::kMicrosecond);

void BM_SaveHistory28064WithoutFlush(benchmark::State& state) {
  const FullHistory full;
  FileSystem noFlush(false);
  const DrawChange change = full.Store().ChangeFor(312, DrawNumbers{1, 2, 3, 4, 5});
  for (auto _ : state) {
    if (!SaveDrawHistory(full.Folder(), full.Store(), change, noFlush)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveHistory28064WithoutFlush)->Unit(benchmark::kMillisecond);

// The change log of a first import of a whole history: one line a draw.
void BM_ChangeLogLines28064(benchmark::State& state) {
  std::vector<DrawChange> changes(kMaxDrawCount);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i] = DrawChange{static_cast<std::int16_t>(i), true, {}, DrawNumbers{1, 12, 23, 34, 35}, false};
  }
  for (auto _ : state) {
    std::string lines;
    lines.reserve(changes.size() * 90);
    const std::string time = ChangeLogTime(std::time(nullptr));
    for (const DrawChange& change : changes) AppendChangeLogLine(lines, change, time);
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_ChangeLogLines28064)->Unit(benchmark::kMillisecond);

// Importing a results file of the calendar's whole range: an export (ISO
// dates, five fields), and a lottery's download (US dates newest first, the
// numbers in one field, a bonus column), which also takes the pass that
// settles the order of slashed dates.
void BM_ReadResultsExport28064(benchmark::State& state) {
  const std::string text = FormatDrawCsv(LotteryDraws());
  for (auto _ : state) {
    ResultsImport read = ReadResults(text, {});
    if (!read.Ok()) state.SkipWithError("the file was refused");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ReadResultsExport28064)->Unit(benchmark::kMicrosecond);

void BM_ReadResultsDownload28064(benchmark::State& state) {
  const std::vector<DrawNumbers> draws = LotteryDraws();
  std::string text = "Draw Date,Winning Numbers,Bonus\r\n";
  for (auto i = static_cast<std::int16_t>(kLastCalendarIndex); i >= 0; --i) {
    const DrawDate date = DateOfDraw(i);
    const DrawNumbers& n = draws[static_cast<std::size_t>(i)];
    char row[64];
    std::snprintf(row, sizeof row, "%02d/%02d/%04d,%02d-%02d-%02d-%02d-%02d,%02d\r\n", date.month, date.day,
                  date.year, n[0], n[1], n[2], n[3], n[4], i % 35 + 1);
    text += row;
  }
  for (auto _ : state) {
    ResultsImport read = ReadResults(text, {});
    if (!read.Ok()) state.SkipWithError("the file was refused");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ReadResultsDownload28064)->Unit(benchmark::kMicrosecond);

}  // namespace
