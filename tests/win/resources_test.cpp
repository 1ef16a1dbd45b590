/*
 * Checks the program's own menus, dialogs and pictures as they stand in the source tree, and then
 * the resource parsers with short texts written here. Each test reads and parses what it needs
 * anew, so the tests share no state and may run in any order. The checks of the real files look at
 * rules between entries, such as numbers that must not repeat, while the parser tests compare the
 * parsed values or the error message with its line number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/png.h"
#include "platform/win/messages.h"
#include "platform/win/resource.h"

namespace {

using ::testing::HasSubstr;
using Kind = DialogItemResource::Kind;

// A file that cannot be opened throws, so that a test fails instead of going on with an empty
// text, over which its loops would pass without checking anything.
std::string ReadSource(const std::string& relative) {
  std::ifstream in(std::string(CASH5_SOURCE_DIR) + "/" + relative, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + relative);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// ---- menus ----

std::vector<MenuResource> ProgramMenus() {
  return ParseMenuResources(ReadSource("resources/menus.menu"));
}

// Appends to the list without clearing it, so that a caller can gather all popups of a menu into
// one list. A sub-popup adds the numbers of its items but not its own, which is no command.
void CollectCommands(const std::vector<MenuItemResource>& items, std::vector<int>& commands) {
  for (const MenuItemResource& item : items) {
    if (item.IsPopup()) {
      CollectCommands(item.items, commands);
    } else {
      commands.push_back(item.id);
    }
  }
}

// Splits at whitespace of any length, so blanks at the ends or in a row leave no empty words.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A popup and its sub-popups, as texts and command numbers, to compare one
// popup with another.
std::string Outline(const std::vector<MenuItemResource>& items) {
  std::string out;
  // Each item is written with its children in brackets, which stay empty for a plain item: number
  // 7 with the text A gives 7 "A" (). Number, text, order and nesting thus all enter the
  // comparison.
  for (const MenuItemResource& item : items)
    out += std::to_string(item.id) + " \"" + item.text + "\" (" + Outline(item.items) + ") ";
  return out;
}

TEST(MenuResources, CommandNumbersAreUniqueWithinAMenu) {
  for (const MenuResource& menu : ProgramMenus()) {
    // The list starts afresh for each menu: two menus may use the same number, two popups of one
    // menu may not.
    std::vector<int> commands;
    for (const MenuPopupResource& popup : menu.popups) CollectCommands(popup.items, commands);
    EXPECT_FALSE(commands.empty()) << menu.name;
    // Sorting puts equal numbers side by side, where adjacent_find sees them: 20, 10, 20 becomes
    // 10, 20, 20.
    std::sort(commands.begin(), commands.end());
    auto twice = std::adjacent_find(commands.begin(), commands.end());
    // The message is evaluated only when the check fails, so the iterator is not dereferenced when
    // it stands at the end.
    EXPECT_TRUE(twice == commands.end()) << menu.name << ": command " << *twice << " stands twice";
  }
}

TEST(MenuResources, EveryMenuEndsWithItsHelpPopupAndNoPopupIsEmpty) {
  for (const MenuResource& menu : ProgramMenus()) {
    ASSERT_FALSE(menu.popups.empty()) << menu.name;
    for (std::size_t p = 0; p < menu.popups.size(); ++p) {
      const MenuPopupResource& popup = menu.popups[p];
      const bool last = p + 1 == menu.popups.size();
      // Fails in both directions, for a last popup without the flag and for an earlier one with
      // it. Of three popups, only the one at index 2 may and must be right-aligned.
      EXPECT_EQ(popup.rightAligned, last) << menu.name << " / " << popup.text;
      EXPECT_FALSE(popup.items.empty()) << menu.name << " / " << popup.text;
      for (const MenuItemResource& item : popup.items) {
        EXPECT_TRUE(!item.IsPopup() || !item.items.empty()) << menu.name << " / " << item.text;
      }
    }
    EXPECT_EQ(menu.popups.back().text, "Help") << menu.name;
  }
}

// A sub-popup's caption lists the texts of its items, in their order, so that
// the row a person picks holds the number it shows.
TEST(MenuResources, SubPopupCaptionsListTheirItems) {
  // Counts the sub-popups that were compared, because the loops would also pass if the menus held
  // none.
  int subPopups = 0;
  for (const MenuResource& menu : ProgramMenus()) {
    for (const MenuPopupResource& popup : menu.popups) {
      for (const MenuItemResource& sub : popup.items) {
        if (!sub.IsPopup()) continue;
        ++subPopups;
        std::vector<std::string> texts;
        for (const MenuItemResource& item : sub.items) {
          // An item's text may hold several words, so both sides are split before they are
          // compared. A caption "1  2 3" matches the items "1", "2" and "3", however wide the gaps
          // are.
          const std::vector<std::string> words = Words(item.text);
          texts.insert(texts.end(), words.begin(), words.end());
        }
        EXPECT_EQ(Words(sub.text), texts) << menu.name << " / " << popup.text << " / " << sub.text;
      }
    }
  }
  EXPECT_GT(subPopups, 0);
}

// The popups that several windows share (all but the Help popup, whose items
// are each window's own) are the same wherever they stand.
TEST(MenuResources, ASharedPopupIsTheSameInEveryMenu) {
  std::map<std::string, std::pair<std::string, std::string>> first;  // text -> menu, outline
  for (const MenuResource& menu : ProgramMenus()) {
    for (const MenuPopupResource& popup : menu.popups) {
      if (popup.rightAligned) continue;
      const std::string outline = Outline(popup.items);
      // An entry is stored only for a text not met before; otherwise the stored one is left as it
      // is and returned. Each later popup is therefore compared with the first of its text, and
      // the message can name both menus.
      auto [seen, added] = first.try_emplace(popup.text, menu.name, outline);
      if (!added) {
        EXPECT_EQ(outline, seen->second.second)
            << popup.text << " differs between " << seen->second.first << " and " << menu.name;
      }
    }
  }
}

// ---- dialog templates ----

std::vector<DialogTemplate> ProgramDialogs() {
  return ParseDialogResources(ReadSource("resources/dialogs.dlg"));
}

TEST(DialogResources, ButtonIdsAreUniqueWithinADialog) {
  for (const DialogTemplate& d : ProgramDialogs()) {
    std::vector<int> ids;
    // Only buttons are gathered, so the ids of other items may repeat.
    for (const DialogItemResource& item : d.items)
      if (item.kind == Kind::Button) ids.push_back(item.id);
    std::sort(ids.begin(), ids.end());
    auto twice = std::adjacent_find(ids.begin(), ids.end());
    EXPECT_TRUE(twice == ids.end()) << d.name << ": button " << *twice << " stands twice";
  }
}

// Every dialog closes by its "OK" button, the last item, of the message box's
// size, centred as the message box centres it and inside the dialog.
TEST(DialogResources, EveryDialogHasItsOkButton) {
  const std::vector<DialogTemplate> dialogs = ProgramDialogs();
  ASSERT_FALSE(dialogs.empty());
  for (const DialogTemplate& d : dialogs) {
    // Must come before back(), which is undefined on an empty list.
    ASSERT_FALSE(d.items.empty()) << d.name;
    const DialogItemResource& ok = d.items.back();
    EXPECT_EQ(ok.kind, Kind::Button) << d.name;
    EXPECT_EQ(ok.id, kIdOk) << d.name;
    EXPECT_EQ(ok.text, "OK") << d.name;
    EXPECT_EQ((std::vector<int>{ok.width, ok.height}), (std::vector<int>{40, 18})) << d.name;
    // The division drops a half: a dialog 181 wide with a button 40 wide needs x = 70.
    EXPECT_EQ(ok.x, (d.width - ok.width) / 2) << d.name;
    EXPECT_GE(ok.y, 0) << d.name;
    EXPECT_LE(ok.y + ok.height, d.height) << d.name;
    // The last item is already known to be a button, so a count of one means that OK is the only
    // one.
    EXPECT_EQ(std::count_if(d.items.begin(), d.items.end(),
                            [](const DialogItemResource& i) { return i.kind == Kind::Button; }),
              1)
        << d.name;
  }
}

// The text of an icon item is the name of a PNG file without its extension. The file is only
// opened here, not decoded.
TEST(DialogResources, EveryIconNamesAPictureOfTheProgram) {
  int icons = 0;
  for (const DialogTemplate& d : ProgramDialogs()) {
    for (const DialogItemResource& item : d.items) {
      if (item.kind != Kind::Icon) continue;
      ++icons;
      EXPECT_TRUE(std::ifstream(std::string(CASH5_SOURCE_DIR) + "/resources/" + item.text + ".png").good())
          << d.name << ": " << item.text;
    }
  }
  EXPECT_GT(icons, 0);
}

// ---- pictures ----

TEST(PictureResources, SizesAndTheSixteenColourPalette) {
  // Pixels must match one of these colours exactly, so a picture saved with smoothed edges or
  // shifted colours fails.
  const std::vector<Rgb> palette = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  struct Picture {
    std::string file;
    int width, height;
    // A point of the picture that must show the light grey 192, 192, 192.
    Point background;
  };
  for (const Picture& p : {Picture{"resources/BITMAP_1.png", 200, 187, {100, 80}},
                           Picture{"resources/TK.png", 32, 32, {0, 0}}}) {
    Bitmap b = ReadPng(std::string(CASH5_SOURCE_DIR) + "/" + p.file);
    EXPECT_EQ(b.Width(), p.width) << p.file;
    EXPECT_EQ(b.Height(), p.height) << p.file;
    EXPECT_EQ(b.Pixel(p.background.x, p.background.y), (Rgb{192, 192, 192})) << p.file;
    for (Rgb c : b.Pixels()) {
      // Stops at the first wrong pixel, since a bad picture could otherwise report thousands. The
      // int conversions make the channels print as numbers even if their type is a character type.
      ASSERT_NE(std::find(palette.begin(), palette.end(), c), palette.end())
          << p.file << ": " << int{c.r} << "," << int{c.g} << "," << int{c.b};
    }
  }
}

// ---- names and malformed input ----

TEST(ResourceNames, MatchWithoutRegardToCase) {
  // Only the case of letters is ignored: a longer name does not match its own beginning, and an
  // underscore is not a hyphen.
  EXPECT_TRUE(ResourceNameEquals("DIALOG_5a", "DIALOG_5A"));
  EXPECT_TRUE(ResourceNameEquals("menum", "MENUM"));
  EXPECT_TRUE(ResourceNameEquals("", ""));
  EXPECT_FALSE(ResourceNameEquals("DIALOG_5", "DIALOG_5a"));
  EXPECT_FALSE(ResourceNameEquals("menu_1", "menu-1"));
}

TEST(ResourceParsers, ReadEscapesCommentsAndBlankLines) {
  // The text mixes both kinds of line ending and has none after its last line. With the C++
  // escapes removed, the popup line holds \" and \\, which the parser turns into a quote and a
  // backslash; the blank before the closing quote stays.
  std::vector<MenuResource> menus = ParseMenuResources(
      "# comment\r\n\nmenu m\r\n  popup \"say \\\"hi\\\" \\\\ \" right\n    item 7 \"\"\n  end\nend");
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].popups[0].text, "say \"hi\" \\ ");
  EXPECT_TRUE(menus[0].popups[0].rightAligned);
  EXPECT_EQ(menus[0].popups[0].items[0].text, "");
  // A text without any dialog is valid and gives an empty list.
  EXPECT_TRUE(ParseDialogResources("").empty());
}

// The flag picks the parser, dialogs for true and menus for false. The error need only be a part
// of the message.
struct MalformedCase {
  bool dialog;
  std::string text;
  std::string error;
};

TEST(ResourceParsers, RejectMalformedInputNamingTheLine) {
  // The line named is the one where the fault shows. A missing caption or position is known only
  // at "end", so it is reported there. A block left open is reported on the last line with
  // content, 3 and not the blank 4, together with the line it began on. Menus "m" and "M" clash
  // because names ignore case.
  const std::vector<MalformedCase> cases = {
      {false, "popup \"A\"\n", "line 1: expected \"menu\""},
      {false, "menu m\n  item 1 \"x\"\nend\n", "line 2: expected \"popup\" or \"end\""},
      {false, "menu m\n  popup \"A\"\n    item 0 \"x\"\n  end\nend\n",
       "line 3: a command number must be positive"},
      {false, "menu m\n  popup \"A\"\n    item x1 \"x\"\n  end\nend\n", "line 3: \"x1\" is not a number"},
      {false, "menu m\n  popup \"A\"\n    item 1 x\n  end\nend\n", "line 3: \"item\" needs a quoted text"},
      {false, "menu m\n  popup \"A\" left\n  end\nend\n", "line 2: unknown popup flag \"left\""},
      {false, "menu m\n  popup \"A\"\n    popup \"B\" right\n    end\n  end\nend\n",
       "line 3: only a popup of the menu bar"},
      {false, "menu m\n  popup \"A\n  end\nend\n", "line 2: text without its closing quote"},
      {false, "menu m\n  popup \"A\\n\"\n  end\nend\n", "line 2: only \\\" and \\\\ may follow"},
      {false, "menu m\n  popup \"A\"\n    item 1 \"x\"\n\n",
       "line 3: the popup begun on line 2 has no \"end\""},
      {false, "menu m\nend\nmenu M\nend\n", "line 3: a second menu named \"M\""},
      {false, "menu m\nend x\n", "line 2: \"end\" takes 0 values, not 1"},
      {true, "dialog d\n  position 1 2 3 4\nend\n", "line 3: dialog \"d\" has no caption"},
      {true, "dialog d\n  caption \"c\"\nend\n", "line 3: dialog \"d\" has no position"},
      {true, "dialog d\n  caption \"c\"\n  caption \"c\"\n", "line 3: a second \"caption\""},
      {true, "dialog d\n  caption \"c\"\n  position 1 2 0 4\nend\n",
       "line 3: width and height must be positive"},
      {true, "dialog d\n  caption \"c\"\n  ltext 1 2 3 \"x\"\nend\n",
       "line 3: \"ltext\" takes 5 values, not 4"},
      {true, "dialog d\n  caption \"c\"\n  edit 1 2 3 4\nend\n", "line 3: unknown dialog keyword \"edit\""},
      {true, "dialog d\n  caption \"c\"\n  position 1 2 3 4\n",
       "line 3: the dialog begun on line 1 has no \"end\""},
      {true, "dialog \"d\"\nend\n", "line 1: unexpected text \"d\""},
  };
  for (const MalformedCase& c : cases) {
    try {
      if (c.dialog) {
        ParseDialogResources(c.text);
      } else {
        ParseMenuResources(c.text);
      }
      // Reached only if the parser did not throw; the failure is recorded and the remaining cases
      // still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.error)) << c.text;
    }
  }
}

}  // namespace
