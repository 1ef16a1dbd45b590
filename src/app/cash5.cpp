// The program: the application on a real window.
//
//   cash5 [--scale N] [--help] [--version]

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "data/data_folder.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "windows/lotto_app.h"
#include "windows/main_window.h"
#include "windows/resources.h"

namespace {

constexpr const char* kUsage =
    "Usage: cash5 [--scale N] [--help] [--version]\n"
    "Tesk 'Cash 5' Lottery Analyzer.\n"
    "\n"
    "  --scale N   show the 640 by 480 screen enlarged by the whole factor N\n"
    "              (default: the largest factor that fits the display)\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n";

int UsageError(const std::string& what) {
  std::fprintf(stderr, "cash5: %s\n%s", what.c_str(), kUsage);
  return 2;
}

// A whole number 1..16, or 0 when the text is not one.
int ParseScale(std::string_view text) {
  if (text.empty() || text.size() > 2) return 0;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 16 ? value : 0;
}

}  // namespace

int main(int argc, char** argv) {
  int scale = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::puts("cash5 (Tesk 'Cash 5' Lottery Analyzer) ver. 1.2w");
      return 0;
    }
    if (arg == "--scale") {
      if (i + 1 >= argc) return UsageError("--scale needs a whole factor N");
      scale = ParseScale(argv[++i]);
      if (scale == 0)
        return UsageError("--scale takes a whole factor from 1 to 16, not '" + std::string(argv[i]) + "'");
      continue;
    }
    return UsageError("unknown argument '" + std::string(arg) + "'");
  }

  try {
    TLottoApp app(DataFolderFromEnvironment());
    // A second instance ends at once, silently, before any window is made.
    if (app.AnotherInstanceRunning()) return 0;
    SdlOptions options;
    options.title = kProgramTitle;
    options.scale = scale;
    options.icon = &LoadBitmapResource("TK");
    std::unique_ptr<SdlBackend> backend;
    try {
      backend = SdlBackend::Open(options);
    } catch (const BackendError& e) {
      std::fprintf(
          stderr,
          "cash5: cannot show the program's window: %s\n"
          "cash5 needs a graphical display (an X11 or Wayland session; DISPLAY or WAYLAND_DISPLAY set).\n",
          e.what());
      return 1;
    }
    return app.Run(*backend);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cash5: %s\n", e.what());
    return 1;
  }
}
