#pragma once

#include <span>

#include "windows/view.h"

// A push button of a window: its control id, text, and place and size in
// client pixels.
struct ButtonRow {
  int id;
  const char* text;
  int x, y, width, height;
};

// The description of a window of the analysis family: the view it shows, its
// caption, its menu resource (none: no menu), its buttons in creation order
// (the tab order), and whether opening it sets TimePeriod to 1.
struct WindowRow {
  View view;
  const char* caption;
  const char* menu;
  std::span<const ButtonRow> buttons;
  bool resetsPeriod;
};
