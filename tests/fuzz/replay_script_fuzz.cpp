// The cash5-replay script reader fed arbitrary text: a script it refuses is
// refused with "SCRIPT:LINE: what is wrong" and nothing else; the commands of
// a script it accepts come in line order, each from a line of the script.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/backend/headless/replay_script.h"

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int lines = 1;
  for (const char c : text) lines += c == '\n';
  try {
    const std::vector<ReplayCommand> commands = ParseReplayScript(text, "fuzz.txt");
    int previous = 0;
    for (const ReplayCommand& command : commands) {
      Require(command.line > previous && command.line <= lines);
      previous = command.line;
    }
  } catch (const ReplayScriptError& e) {
    Require(std::string_view(e.what()).starts_with("fuzz.txt:"));
  }
  return 0;
}
