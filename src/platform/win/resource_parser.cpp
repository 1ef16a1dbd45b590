// Parsers of the text resources: menus (resources/*.menu) and dialog
// templates (resources/*.dlg). Both formats are line based: one keyword per
// line, followed by numbers, names and double-quoted texts; blocks close with
// "end"; lines whose first non-blank character is '#' are comments. The file
// headers of resources/menus.menu and resources/dialogs.dlg describe them.

#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/resource.h"

namespace {

struct Token {
  std::string text;
  bool quoted = false;
};

struct Line {
  int number = 0;
  std::vector<Token> tokens;
};

[[noreturn]] void Fail(int line, const std::string& message) {
  throw std::runtime_error("line " + std::to_string(line) + ": " + message);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Reads a quoted text starting at the opening quote at pos; returns the
// position after the closing quote.
std::size_t ReadQuoted(std::string_view s, std::size_t pos, int line, std::string& out) {
  for (++pos; pos < s.size(); ++pos) {
    char c = s[pos];
    if (c == '"') return pos + 1;
    if (c == '\\') {
      if (pos + 1 >= s.size() || (s[pos + 1] != '"' && s[pos + 1] != '\\')) {
        Fail(line, "only \\\" and \\\\ may follow a backslash in a text");
      }
      c = s[++pos];
    }
    out.push_back(c);
  }
  Fail(line, "text without its closing quote");
}

Line Tokenize(std::string_view s, int number) {
  Line line{number, {}};
  std::size_t pos = 0;
  while (true) {
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
    if (pos >= s.size()) break;
    Token token;
    if (s[pos] == '"') {
      token.quoted = true;
      pos = ReadQuoted(s, pos, number, token.text);
      if (pos < s.size() && !IsBlank(s[pos])) Fail(number, "a blank must follow a text");
    } else {
      while (pos < s.size() && !IsBlank(s[pos])) {
        if (s[pos] == '"') Fail(number, "a quote inside a word");
        token.text.push_back(s[pos++]);
      }
    }
    line.tokens.push_back(std::move(token));
  }
  return line;
}

// The lines that carry tokens, with their 1-based numbers in the text.
std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view s = text.substr(start, end - start);
    ++number;
    std::size_t first = 0;
    while (first < s.size() && IsBlank(s[first])) ++first;
    if (first < s.size() && s[first] != '#') lines.push_back(Tokenize(s, number));
    start = end + 1;
  }
  return lines;
}

// Walks the lines of one resource file, checking the shape of each.
class Reader {
 public:
  explicit Reader(std::string_view text) : lines_(SplitLines(text)) {}

  bool AtEnd() const { return next_ == lines_.size(); }
  const Line& Next() { return lines_[next_++]; }
  int LastLineNumber() const { return lines_.empty() ? 0 : lines_.back().number; }

  static const std::string& Keyword(const Line& line) {
    if (line.tokens[0].quoted) Fail(line.number, "a line must begin with a keyword, not a text");
    return line.tokens[0].text;
  }

  // The keyword must be followed by exactly the given kinds of tokens:
  // 'n' a number, 'w' a word (a name or flag), 't' a quoted text.
  static void Expect(const Line& line, std::string_view shape) {
    const std::string& keyword = line.tokens[0].text;
    if (line.tokens.size() - 1 != shape.size()) {
      Fail(line.number, "\"" + keyword + "\" takes " + std::to_string(shape.size()) + " values, not " +
                            std::to_string(line.tokens.size() - 1));
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
      const Token& t = line.tokens[i + 1];
      if (shape[i] == 't' && !t.quoted) Fail(line.number, "\"" + keyword + "\" needs a quoted text");
      if (shape[i] != 't' && t.quoted) Fail(line.number, "unexpected text \"" + t.text + "\"");
      if (shape[i] == 'n') Number(line, i + 1);
    }
  }

  static int Number(const Line& line, std::size_t index) {
    const std::string& s = line.tokens[index].text;
    int value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) {
      Fail(line.number, "\"" + s + "\" is not a number");
    }
    return value;
  }

 private:
  std::vector<Line> lines_;
  std::size_t next_ = 0;
};

[[noreturn]] void FailUnclosed(const Reader& reader, std::string_view what, const Line& opening) {
  Fail(reader.LastLineNumber(),
       std::string(what) + " begun on line " + std::to_string(opening.number) + " has no \"end\"");
}

std::vector<MenuItemResource> ParseMenuItems(Reader& reader, const Line& opening) {
  std::vector<MenuItemResource> items;
  while (!reader.AtEnd()) {
    const Line& line = reader.Next();
    const std::string& keyword = Reader::Keyword(line);
    if (keyword == "end") {
      Reader::Expect(line, "");
      return items;
    }
    if (keyword == "item") {
      Reader::Expect(line, "nt");
      int id = Reader::Number(line, 1);
      if (id <= 0) Fail(line.number, "a command number must be positive");
      items.push_back({id, line.tokens[2].text, {}});
    } else if (keyword == "popup") {
      if (line.tokens.size() > 2 && !line.tokens[2].quoted && line.tokens[2].text == "right") {
        Fail(line.number, "only a popup of the menu bar can stand at the right");
      }
      Reader::Expect(line, "t");
      items.push_back({0, line.tokens[1].text, ParseMenuItems(reader, line)});
    } else {
      Fail(line.number, "expected \"item\", \"popup\" or \"end\", not \"" + keyword + "\"");
    }
  }
  FailUnclosed(reader, "the popup", opening);
}

MenuPopupResource ParseMenuPopup(Reader& reader, const Line& line) {
  MenuPopupResource popup;
  if (line.tokens.size() == 3) {
    Reader::Expect(line, "tw");
    if (line.tokens[2].text != "right")
      Fail(line.number, "unknown popup flag \"" + line.tokens[2].text + "\"");
    popup.rightAligned = true;
  } else {
    Reader::Expect(line, "t");
  }
  popup.text = line.tokens[1].text;
  popup.items = ParseMenuItems(reader, line);
  return popup;
}

MenuResource ParseMenu(Reader& reader, const Line& opening) {
  MenuResource menu;
  menu.name = opening.tokens[1].text;
  while (!reader.AtEnd()) {
    const Line& line = reader.Next();
    const std::string& keyword = Reader::Keyword(line);
    if (keyword == "end") {
      Reader::Expect(line, "");
      return menu;
    }
    if (keyword != "popup") Fail(line.number, "expected \"popup\" or \"end\", not \"" + keyword + "\"");
    menu.popups.push_back(ParseMenuPopup(reader, line));
  }
  FailUnclosed(reader, "the menu", opening);
}

void AddDialogItem(DialogTemplate& dialog, const Line& line, DialogItemResource::Kind kind,
                   std::string_view shape) {
  Reader::Expect(line, shape);
  DialogItemResource item;
  item.kind = kind;
  std::size_t i = 1;
  if (kind == DialogItemResource::Kind::Button) item.id = Reader::Number(line, i++);
  item.x = Reader::Number(line, i++);
  item.y = Reader::Number(line, i++);
  item.width = Reader::Number(line, i++);
  item.height = Reader::Number(line, i++);
  if (item.width <= 0 || item.height <= 0) Fail(line.number, "width and height must be positive");
  if (i < line.tokens.size()) item.text = line.tokens[i].text;
  dialog.items.push_back(std::move(item));
}

DialogTemplate ParseDialog(Reader& reader, const Line& opening) {
  using Kind = DialogItemResource::Kind;
  DialogTemplate dialog;
  dialog.name = opening.tokens[1].text;
  bool hasCaption = false;
  bool hasPosition = false;
  bool hasFont = false;
  while (!reader.AtEnd()) {
    const Line& line = reader.Next();
    const std::string& keyword = Reader::Keyword(line);
    if (keyword == "end") {
      Reader::Expect(line, "");
      if (!hasCaption) Fail(line.number, "dialog \"" + dialog.name + "\" has no caption");
      if (!hasPosition) Fail(line.number, "dialog \"" + dialog.name + "\" has no position");
      return dialog;
    }
    if (keyword == "caption" || keyword == "font") {
      bool& seen = keyword == "caption" ? hasCaption : hasFont;
      if (seen) Fail(line.number, "a second \"" + keyword + "\"");
      Reader::Expect(line, "t");
      (keyword == "caption" ? dialog.caption : dialog.font) = line.tokens[1].text;
      seen = true;
    } else if (keyword == "position") {
      if (hasPosition) Fail(line.number, "a second \"position\"");
      Reader::Expect(line, "nnnn");
      dialog.x = Reader::Number(line, 1);
      dialog.y = Reader::Number(line, 2);
      dialog.width = Reader::Number(line, 3);
      dialog.height = Reader::Number(line, 4);
      if (dialog.width <= 0 || dialog.height <= 0) Fail(line.number, "width and height must be positive");
      hasPosition = true;
    } else if (keyword == "ltext") {
      AddDialogItem(dialog, line, Kind::LeftText, "nnnnt");
    } else if (keyword == "ctext") {
      AddDialogItem(dialog, line, Kind::CenteredText, "nnnnt");
    } else if (keyword == "icon") {
      AddDialogItem(dialog, line, Kind::Icon, "nnnnt");
    } else if (keyword == "frame") {
      AddDialogItem(dialog, line, Kind::Frame, "nnnn");
    } else if (keyword == "button") {
      AddDialogItem(dialog, line, Kind::Button, "nnnnnt");
    } else {
      Fail(line.number, "unknown dialog keyword \"" + keyword + "\"");
    }
  }
  FailUnclosed(reader, "the dialog", opening);
}

// Reads the top-level blocks "<keyword> <name> ... end" of a resource file,
// rejecting a name used twice.
template <typename Resource, typename ParseBlock>
std::vector<Resource> ParseBlocks(std::string_view text, const std::string& keyword, ParseBlock parseBlock) {
  Reader reader(text);
  std::vector<Resource> resources;
  while (!reader.AtEnd()) {
    const Line& line = reader.Next();
    if (Reader::Keyword(line) != keyword) {
      Fail(line.number, "expected \"" + keyword + "\", not \"" + line.tokens[0].text + "\"");
    }
    Reader::Expect(line, "w");
    for (const Resource& r : resources) {
      if (ResourceNameEquals(r.name, line.tokens[1].text)) {
        Fail(line.number, "a second " + keyword + " named \"" + line.tokens[1].text + "\"");
      }
    }
    resources.push_back(parseBlock(reader, line));
  }
  return resources;
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::vector<MenuResource> ParseMenuResources(std::string_view text) {
  return ParseBlocks<MenuResource>(text, "menu", ParseMenu);
}

std::vector<DialogTemplate> ParseDialogResources(std::string_view text) {
  return ParseBlocks<DialogTemplate>(text, "dialog", ParseDialog);
}

bool ResourceNameEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}
