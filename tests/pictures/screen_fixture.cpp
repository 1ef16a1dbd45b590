#include "screen_fixture.h"

#include "data/draw_data.h"

const DrawStore& BuiltInStore() {
  static const DrawStore store = BuiltInDrawStore();
  return store;
}

DrawStore CountingStore(int count) {
  std::vector<DrawNumbers> history;
  for (int i = 0; i < count; ++i) {
    const auto first = static_cast<std::uint8_t>(i % 31 + 1);
    history.push_back({first, static_cast<std::uint8_t>(first + 1), static_cast<std::uint8_t>(first + 2),
                       static_cast<std::uint8_t>(first + 3), static_cast<std::uint8_t>(first + 4)});
  }
  return DrawStore::FromHistory(std::move(history));
}

std::string LoggedText(const DrawOp& op) {
  const auto* text = std::get_if<TextOp>(&op);
  return text != nullptr ? text->text : std::string();
}
