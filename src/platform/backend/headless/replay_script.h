#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/backend.h"

// The lines of a replay script, one command each:
//   click X Y | press X Y | release X Y | move X Y   left button, screen pixels
//   clickc X Y                                       client coordinates of the active window
//   button ID                                        click that push button of the active window
//   menu ID                                          choose that command from the active window's menu
//   key K       a letter or digit, Return, Escape, Tab, Shift+Tab, space, Up, Down,
//               Left, Right, F10, Alt, Alt+F4
//   snap FILE | snapc FILE | log FILE | state FILE   (FILE "-": standard output)
// "#" starts a comment (at the start of a word); blank lines are allowed.
struct ReplayCommand {
  enum class Kind {
    Click,
    Press,
    Release,
    Move,
    ClickClient,
    Button,
    Menu,
    Key,
    Snap,
    SnapClient,
    Log,
    State
  };
  Kind kind = Kind::Click;
  int line = 0;      // 1-based line number in the script
  Point point{};     // Click, Press, Release, Move, ClickClient
  int id = 0;        // Button, Menu
  InputEvent key{};  // Key: the key event to deliver
  std::string file;  // Snap, SnapClient, Log, State
  bool operator==(const ReplayCommand&) const = default;
};

// "SCRIPT:LINE: what is wrong".
class ReplayScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One line (without its newline): the command, or none for a blank or comment
// line. Throws std::invalid_argument saying what is wrong (no prefix).
std::optional<ReplayCommand> ParseReplayLine(std::string_view line, int lineNumber);
// All lines of a script; throws ReplayScriptError naming `scriptName` and the
// line of the first bad line.
std::vector<ReplayCommand> ParseReplayScript(std::string_view text, std::string_view scriptName);
