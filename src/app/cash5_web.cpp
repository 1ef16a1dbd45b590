// The program in a web browser: the application on the page's canvas.
//
// The page mounts the browser-stored data folder at /cash5 and loads it
// before main runs, and starts the program only in the one tab that holds
// the page's lock. Its arguments: [--random-seed N] (the page's ?seed=N).

#include <emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/random_generator.h"
#include "app/web_import.h"
#include "base/command_line.h"
#include "data/draw_file.h"
#include "platform/backend/web/web_backend.h"
#include "windows/lotto_app.h"
#include "windows/replay_state.h"

namespace {

TLottoApp* runningApp = nullptr;

// The text handed to the page last; it stays valid until the next call.
const char* ToPage(std::string text) {
  static std::string handedOver;
  handedOver = std::move(text);
  return handedOver.c_str();
}

}  // namespace

// What the page asks of the running program.
extern "C" {

// The state JSON of cash5-replay's `state` command.
EMSCRIPTEN_KEEPALIVE const char* cash5_state() {
  return ToPage(runningApp != nullptr ? ReplayStateJson(*runningApp) : "null");
}

// The history in use as the saved history's CSV text.
EMSCRIPTEN_KEEPALIVE const char* cash5_history_csv() {
  return ToPage(runningApp != nullptr ? FormatDrawCsv(runningApp->State().data.store.DrawHistory()) : "");
}

// Imports a results file into the data folder: "R" (refused), "U"
// (unchanged) or "I" (imported) and then the messages.
EMSCRIPTEN_KEEPALIVE const char* cash5_import(const char* fileName, const char* bytes, int length) {
  if (runningApp == nullptr) return ToPage("Rthe program has ended\n");
  const WebImportOutcome outcome =
      ImportIntoDataFolder(runningApp->State().data.dataFolder, fileName,
                           std::string_view(bytes, static_cast<std::size_t>(length)));
  constexpr char kResultLetters[] = {'R', 'U', 'I'};
  return ToPage(kResultLetters[static_cast<int>(outcome.result)] + outcome.text);
}
}

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--random-seed") {
    if (const std::optional<std::uint64_t> seed = ParseWholeNumber(argv[2])) FixRandomSeeds(*seed);
  }
  WebBackend backend;
  TLottoApp app(DataFolder{"/cash5", ""});
  runningApp = &app;
  const int status = app.Run(backend);
  runningApp = nullptr;
  backend.Close();
  return status;
}
