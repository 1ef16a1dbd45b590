// Loading the draw data at start and saving it after a commit.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/draw_data.h"

namespace {

// A full history of 28064 draws (the calendar's whole range), saved in a
// fresh data folder.
class FullHistory {
 public:
  FullHistory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cash5-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
    folder_ = DataFolder{root_ + "/tesk-cash5", ""};
    std::vector<DrawNumbers> history(kMaxDrawCount);
    for (std::size_t i = 0; i < history.size(); ++i) {
      const auto first = static_cast<std::uint8_t>(i % 30 + 1);
      history[i] =
          DrawNumbers{first, static_cast<std::uint8_t>(first + 1), static_cast<std::uint8_t>(first + 2),
                      static_cast<std::uint8_t>(first + 3), 35};
    }
    store_ = DrawStore::FromHistory(std::move(history));
    if (!SaveDrawHistory(folder_, store_, std::span<const DrawChange>()).empty()) std::abort();
  }
  ~FullHistory() { std::filesystem::remove_all(root_); }

  const DataFolder& Folder() const { return folder_; }
  const DrawStore& Store() const { return store_; }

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

void BM_LoadSavedHistory28064(benchmark::State& state) {
  const FullHistory full;
  for (auto _ : state) {
    DrawDataLoad load = LoadDrawData(full.Folder());
    if (!load.fromSavedHistory) state.SkipWithError("saved history not used");
    benchmark::DoNotOptimize(load);
  }
}
BENCHMARK(BM_LoadSavedHistory28064)->Unit(benchmark::kMillisecond);

void BM_SaveHistory28064WithoutFlush(benchmark::State& state) {
  const FullHistory full;
  FileSystem noFlush(false);
  const DrawChange change = full.Store().ChangeFor(312, DrawNumbers{1, 2, 3, 4, 5});
  for (auto _ : state) {
    if (!SaveDrawHistory(full.Folder(), full.Store(), change, noFlush).empty())
      state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveHistory28064WithoutFlush)->Unit(benchmark::kMillisecond);

}  // namespace
