// The saved-history reader fed arbitrary text: it may refuse it, saying on
// which line and why, but a history it accepts is one the store takes and
// that reads back the same after it is written out again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/draw_file.h"
#include "data/draw_store.h"

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

int Lines(std::string_view text) {
  int lines = 1;
  for (const char c : text) lines += c == '\n';
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const DrawFileContents read = ParseDrawCsv(text, "draws.csv");
  if (read.error.Failed()) {
    Require(read.history.empty());
    // A line that is missing at the end is named as the line after the last.
    Require(read.error.line >= 0 && read.error.line <= Lines(text) + 1);
    Require(!read.error.Message().empty());
    return 0;
  }
  Require(read.history.size() >= static_cast<std::size_t>(kRecentCount) &&
          read.history.size() <= static_cast<std::size_t>(kMaxDrawCount));
  const DrawStore store = DrawStore::FromHistory(read.history);
  const DrawFileContents again = ParseDrawCsv(FormatDrawCsv(store.DrawHistory()), "draws.csv");
  Require(!again.error.Failed() && again.history == read.history);
  return 0;
}
