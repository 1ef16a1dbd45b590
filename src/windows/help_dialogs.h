#pragma once

#include <optional>
#include <string_view>

class TWindow;

// The dialog template each help command shows, and "About" for command 12.
// The same command shows the same dialog from whichever menu it comes.
std::optional<std::string_view> HelpTemplateFor(int command);

// Runs the dialog of `command` modally with `owner` as its owner; returns when
// it is closed. Commands without a dialog do nothing.
void RunHelpDialog(TWindow& owner, int command);
