#pragma once

#include <vector>

#include "platform/win/menu.h"

class TWindow;

// The commands of a system menu (numbers no resource menu uses).
inline constexpr int kSysRestore = 0xF120;
inline constexpr int kSysMove = 0xF010;
inline constexpr int kSysSize = 0xF000;
inline constexpr int kSysMinimize = 0xF020;
inline constexpr int kSysMaximize = 0xF030;
inline constexpr int kSysClose = 0xF060;
inline constexpr int kSysSwitch = 0xF140;

// The items of `window`'s system menu as it stands: a dialog's short one
// (Move, Close), else the full one with Restore, Move and Minimize enabled as
// the window's state allows (Move wherever the caption could be dragged).
// Size, Maximize and Switch To are always greyed.
std::vector<MenuItem> SystemMenuItems(const TWindow& window);
