#include "platform/backend/headless/replay_script.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace {

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i == line.size()) break;
    if (line[i] == '#') break;  // a comment runs to the end of the line
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    words.push_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

int Integer(std::string_view word, std::string_view what) {
  int value = 0;
  const char* first = word.data();
  const char* last = word.data() + word.size();
  if (!word.empty() && word.front() == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || first == last || value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    throw std::invalid_argument(std::string(what) + " must be a whole number, not \"" + std::string(word) +
                                "\"");
  }
  return value;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

InputEvent KeyEvent(std::string_view name) {
  if (name.size() == 1) {
    char c = name[0];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return InputEvent::Letter(c);
  }
  struct Named {
    std::string_view name;
    InputEvent event;
  };
  static const Named kKeys[] = {
      {"Return", InputEvent::KeyPress(Key::Return)}, {"Escape", InputEvent::KeyPress(Key::Escape)},
      {"Tab", InputEvent::KeyPress(Key::Tab)},       {"Shift+Tab", InputEvent::KeyPress(Key::Tab, true)},
      {"space", InputEvent::KeyPress(Key::Space)},   {"Up", InputEvent::KeyPress(Key::Up)},
      {"Down", InputEvent::KeyPress(Key::Down)},     {"Left", InputEvent::KeyPress(Key::Left)},
      {"Right", InputEvent::KeyPress(Key::Right)},   {"F10", InputEvent::KeyPress(Key::F10)},
      {"Alt", InputEvent::KeyPress(Key::Alt)},       {"Alt+F4", InputEvent::KeyPress(Key::F4, false, true)},
  };
  for (const Named& k : kKeys)
    if (SameText(k.name, name)) return k.event;
  throw std::invalid_argument("unknown key \"" + std::string(name) +
                              "\" (a letter or digit, Return, Escape, Tab, Shift+Tab, space, Up, Down, Left, "
                              "Right, F10, Alt or Alt+F4)");
}

void Expect(const std::vector<std::string_view>& words, std::size_t count, std::string_view usage) {
  if (words.size() != count) {
    throw std::invalid_argument(std::string(words.size() < count ? "missing" : "too many") +
                                " arguments: expected \"" + std::string(usage) + "\"");
  }
}

}  // namespace

std::optional<ReplayCommand> ParseReplayLine(std::string_view line, int lineNumber) {
  std::vector<std::string_view> w = Words(line);
  if (w.empty()) return std::nullopt;
  using Kind = ReplayCommand::Kind;
  struct Verb {
    std::string_view name;
    Kind kind;
    enum { XY, Id, KeyName, File } args;
  };
  static const Verb kVerbs[] = {
      {"click", Kind::Click, Verb::XY},        {"press", Kind::Press, Verb::XY},
      {"release", Kind::Release, Verb::XY},    {"move", Kind::Move, Verb::XY},
      {"clickc", Kind::ClickClient, Verb::XY}, {"button", Kind::Button, Verb::Id},
      {"menu", Kind::Menu, Verb::Id},          {"key", Kind::Key, Verb::KeyName},
      {"snap", Kind::Snap, Verb::File},        {"snapc", Kind::SnapClient, Verb::File},
      {"log", Kind::Log, Verb::File},          {"state", Kind::State, Verb::File},
  };
  for (const Verb& v : kVerbs) {
    if (w[0] != v.name) continue;
    ReplayCommand c;
    c.kind = v.kind;
    c.line = lineNumber;
    std::string verb(v.name);
    switch (v.args) {
      case Verb::XY:
        Expect(w, 3, verb + " X Y");
        c.point = {Integer(w[1], "X"), Integer(w[2], "Y")};
        break;
      case Verb::Id:
        Expect(w, 2, verb + " ID");
        c.id = Integer(w[1], "ID");
        break;
      case Verb::KeyName:
        Expect(w, 2, "key K");
        c.key = KeyEvent(w[1]);
        break;
      case Verb::File:
        Expect(w, 2, verb + " FILE");
        c.file = std::string(w[1]);
        break;
    }
    return c;
  }
  throw std::invalid_argument("unknown command \"" + std::string(w[0]) + "\"");
}

std::vector<ReplayCommand> ParseReplayScript(std::string_view text, std::string_view scriptName) {
  std::vector<ReplayCommand> commands;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++number;
    try {
      if (auto c = ParseReplayLine(text.substr(start, end - start), number))
        commands.push_back(std::move(*c));
    } catch (const std::invalid_argument& e) {
      throw ReplayScriptError(std::string(scriptName) + ":" + std::to_string(number) + ": " + e.what());
    }
    start = end + 1;
  }
  return commands;
}
