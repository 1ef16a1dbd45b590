#include "windows/replay_state.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "windows/lotto_app.h"

namespace {

// A JSON string literal; texts are single-byte Latin text, written as UTF-8.
std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else if (c >= 0x80) {
      out += static_cast<char>(0xc0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string JsonBool(bool value) {
  return value ? "true" : "false";
}

std::string JsonRect(const Rect& r) {
  return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.Width()) + "," +
         std::to_string(r.Height()) + "]";
}

template <class Numbers>
std::string JsonNumbers(const Numbers& numbers) {
  std::string out = "[";
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out += ",";
    out += std::to_string(numbers[i]);
  }
  return out + "]";
}

std::string JsonMenuItems(const std::vector<MenuItem>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuItem& item = items[i];
    if (i > 0) out += ",";
    out += "{\"id\":" + std::to_string(item.id) + ",\"text\":" + JsonString(item.text) +
           ",\"enabled\":" + JsonBool(item.enabled) + ",\"items\":" + JsonMenuItems(item.items) + "}";
  }
  return out + "]";
}

std::string JsonWindow(const WindowInfo& window) {
  std::string out = "{\"caption\":" + JsonString(window.caption) + ",\"type\":" + JsonString(window.type) +
                    ",\"rect\":" + JsonRect(window.rect) + ",\"client\":" + JsonRect(window.client) +
                    ",\"active\":" + JsonBool(window.active) + ",\"enabled\":" + JsonBool(window.enabled) +
                    ",\"buttons\":[";
  for (std::size_t i = 0; i < window.buttons.size(); ++i) {
    const ButtonInfo& button = window.buttons[i];
    if (i > 0) out += ",";
    out += "{\"id\":" + std::to_string(button.id) + ",\"text\":" + JsonString(button.text) +
           ",\"rect\":" + JsonRect(button.rect) + "}";
  }
  out += "],\"menu\":[";
  for (std::size_t i = 0; i < window.menu.size(); ++i) {
    const MenuPopup& popup = window.menu[i];
    if (i > 0) out += ",";
    out += "{\"text\":" + JsonString(popup.text) + ",\"items\":" + JsonMenuItems(popup.items) + "}";
  }
  return out + "]}";
}

std::string JsonDialog(const std::optional<DialogInfo>& dialog) {
  if (!dialog) return "null";
  std::string out = "{\"caption\":" + JsonString(dialog->caption) + ",\"texts\":[";
  for (std::size_t i = 0; i < dialog->texts.size(); ++i) {
    if (i > 0) out += ",";
    out += JsonString(dialog->texts[i]);
  }
  return out + "],\"rect\":" + JsonRect(dialog->rect) + "}";
}

}  // namespace

std::string ReplayStateJson(const TLottoApp& app) {
  const ProgramState& program = app.State();
  std::string out = "{\"viewState\":" + std::to_string(static_cast<int>(program.selection.view)) +
                    ",\"testedNumber\":" + std::to_string(program.selection.testedNumber) +
                    ",\"timePeriod\":" + std::to_string(program.selection.timePeriod) +
                    ",\"drawCursor\":" + std::to_string(program.selection.cursor.drawCursor) +
                    ",\"cursorLimit\":" + std::to_string(program.selection.cursor.cursorLimit) +
                    ",\"recentCursor\":" + std::to_string(program.selection.cursor.recentCursor) +
                    ",\"entryDrawCount\":" + std::to_string(program.selection.cursor.entryDrawCount) +
                    ",\"drawCount\":" + std::to_string(program.data.store.DrawCount()) +
                    ",\"randomSet\":" + JsonNumbers(program.selection.randomSet) +
                    ",\"entryNumbers\":" + JsonNumbers(program.selection.entry.numbers) + ",\"windows\":[";
  const std::vector<WindowInfo> windows = app.Windows();
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (i > 0) out += ",";
    out += JsonWindow(windows[i]);
  }
  return out + "],\"dialog\":" + JsonDialog(app.OpenDialog()) + "}";
}
