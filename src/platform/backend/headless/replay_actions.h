#pragma once

#include <stdexcept>

#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/headless/replay_script.h"

class TApplication;

class ReplayActionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Performs the input commands of a replay script as a person would, by
// injecting mouse and key events into the headless backend (the application's
// loop then delivers them): click, press, release, move, clickc, button, menu
// and key. "button ID" presses and releases the centre of that push button of
// the active window; "menu ID" clicks the menu bar title, then the item (and
// the sub-popup on the way) in the active window's menu, so a greyed item does
// nothing. Throws ReplayActionError when there is no active window, no such
// button or no such menu item; returns false for a command that is not input
// (snap, snapc, log, state: the driver's own).
bool InjectReplayInput(TApplication& app, HeadlessBackend& backend, const ReplayCommand& command);
