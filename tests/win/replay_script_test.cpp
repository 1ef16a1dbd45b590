/*
 * Checks how replay scripts are parsed, first line by line and then as a whole text. Small
 * builders make the command a line should give, and tables pair each line with that command or
 * with the start of an error message. ParseReplayLine takes the line number from its caller and
 * throws std::invalid_argument for a bad line, while ParseReplayScript counts the lines itself and
 * puts the script's name and the line number before the message.
 */
#include "platform/backend/headless/replay_script.h"

#include <gtest/gtest.h>

namespace {

using Kind = ReplayCommand::Kind;

// Sets only what a command with a point needs; the other fields keep their defaults, the line
// number too, which the test fills in later.
ReplayCommand Xy(Kind k, int x, int y) {
  ReplayCommand c;
  c.kind = k;
  c.point = {x, y};
  return c;
}
ReplayCommand WithId(Kind k, int id) {
  ReplayCommand c;
  c.kind = k;
  c.id = id;
  return c;
}
ReplayCommand WithKey(InputEvent e) {
  ReplayCommand c;
  c.kind = Kind::Key;
  c.key = e;
  return c;
}
ReplayCommand WithFile(Kind k, std::string f) {
  ReplayCommand c;
  c.kind = k;
  c.file = std::move(f);
  return c;
}

TEST(ReplayScriptTest, GoodLines) {
  struct Case {
    const char* line;
    ReplayCommand expected;
  };
  // Blanks around the words, a trailing comment and a carriage return do not count, and a number
  // may carry a sign: "move -5 +7" gives the point (-5, 7). A letter gives the same key in either
  // case, so "key Q" expects Letter('q').
  const Case cases[] = {
      {"click 10 20", Xy(Kind::Click, 10, 20)},
      {"  press 0 479  ", Xy(Kind::Press, 0, 479)},
      {"release 639 0", Xy(Kind::Release, 639, 0)},
      {"move -5 +7", Xy(Kind::Move, -5, 7)},
      {"clickc 3 3 # a comment", Xy(Kind::ClickClient, 3, 3)},
      {"button 1013", WithId(Kind::Button, 1013)},
      {"menu 601\r", WithId(Kind::Menu, 601)},
      {"key a", WithKey(InputEvent::Letter('a'))},
      {"key Q", WithKey(InputEvent::Letter('q'))},
      {"key 7", WithKey(InputEvent::Letter('7'))},
      {"key Return", WithKey(InputEvent::KeyPress(Key::Return))},
      {"key Escape", WithKey(InputEvent::KeyPress(Key::Escape))},
      {"key Tab", WithKey(InputEvent::KeyPress(Key::Tab))},
      {"key Shift+Tab", WithKey(InputEvent::KeyPress(Key::Tab, true))},
      {"key space", WithKey(InputEvent::KeyPress(Key::Space))},
      {"key Up", WithKey(InputEvent::KeyPress(Key::Up))},
      {"key Down", WithKey(InputEvent::KeyPress(Key::Down))},
      {"key Left", WithKey(InputEvent::KeyPress(Key::Left))},
      {"key Right", WithKey(InputEvent::KeyPress(Key::Right))},
      {"key F10", WithKey(InputEvent::KeyPress(Key::F10))},
      {"key Alt", WithKey(InputEvent::KeyPress(Key::Alt))},
      {"key Alt+F4", WithKey(InputEvent::KeyPress(Key::F4, false, true))},
      {"snap out/main.png", WithFile(Kind::Snap, "out/main.png")},
      {"snapc -", WithFile(Kind::SnapClient, "-")},
      {"log draw.log", WithFile(Kind::Log, "draw.log")},
      {"state -", WithFile(Kind::State, "-")},
  };
  for (const Case& c : cases) {
    std::optional<ReplayCommand> got = ParseReplayLine(c.line, 4);
    // An empty result must end the test here, because the comparison below dereferences it.
    ASSERT_TRUE(got) << c.line;
    ReplayCommand want = c.expected;
    want.line = 4;
    EXPECT_EQ(*got, want) << c.line;
  }
}

// A line with nothing to run gives an empty optional instead of an exception, which keeps it apart
// from a bad line.
TEST(ReplayScriptTest, BlankAndCommentLinesAreNoCommands) {
  for (const char* line : {"", "   ", "\t", "# click 1 2", "   # note", "\r"}) {
    EXPECT_FALSE(ParseReplayLine(line, 1)) << line;
  }
}

TEST(ReplayScriptTest, BadLinesSayWhatIsWrong) {
  struct Case {
    const char* line;
    const char* message;
  };
  // Command words, unlike letter keys, depend on case. A number can be whole and still be refused
  // for its size, as 40000 is.
  const Case cases[] = {
      {"clik 1 2", "unknown command \"clik\""},
      {"Click 1 2", "unknown command \"Click\""},
      {"click 1", "missing arguments: expected \"click X Y\""},
      {"click 1 2 3", "too many arguments: expected \"click X Y\""},
      {"click x 2", "X must be a whole number, not \"x\""},
      {"click 1 2.5", "Y must be a whole number, not \"2.5\""},
      {"click 1 40000", "Y must be a whole number, not \"40000\""},
      {"click 1 -", "Y must be a whole number, not \"-\""},
      {"button", "missing arguments: expected \"button ID\""},
      {"menu 1x", "ID must be a whole number, not \"1x\""},
      {"key", "missing arguments: expected \"key K\""},
      {"key Enter", "unknown key \"Enter\""},
      {"key ab", "unknown key \"ab\""},
      {"key !", "unknown key \"!\""},
      {"snap", "missing arguments: expected \"snap FILE\""},
      {"snap a b", "too many arguments: expected \"snap FILE\""},
  };
  for (const Case& c : cases) {
    try {
      ParseReplayLine(c.line, 1);
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const std::invalid_argument& e) {
      // Compares only as many characters as the table gives, so a message may say more after them.
      EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message) << c.line;
    }
  }
}

TEST(ReplayScriptTest, AScriptNamesTheFileAndLineOfItsFirstBadLine) {
  std::vector<ReplayCommand> commands = ParseReplayScript("# start\n\nbutton 1000\nstate -\n", "s.txt");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[1].line, 4);
  try {
    ParseReplayScript("button 1000\n\nbutton\nclik\n", "s.txt");
    ADD_FAILURE() << "accepted";
  } catch (const ReplayScriptError& e) {
    EXPECT_EQ(std::string(e.what()), "s.txt:3: missing arguments: expected \"button ID\"");
  }
}

}  // namespace
