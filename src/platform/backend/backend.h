#pragma once

#include <optional>

#include "platform/gfx/bitmap.h"

// The seam between the window layer and whatever shows its screen: a backend
// knows nothing of windows, only "a screen bitmap to show" and "input events to
// deliver". Coordinates are pixels of the 640 by 480 screen bitmap.

// Keys the window layer understands; letters and digits come as Character.
enum class Key { None, Character, Return, Escape, Tab, Space, Up, Down, Left, Right, F4, F10, Alt };

struct InputEvent {
  enum class Type { MouseMove, MousePress, MouseRelease, Key, Quit };
  Type type = Type::MouseMove;
  Point position{};     // mouse events: screen pixel (left button only)
  Key key = Key::None;  // key events
  char character = 0;   // Key::Character: the letter (lower case) or digit
  bool shift = false;   // key events: Shift held (Shift+Tab)
  bool alt = false;     // key events: Alt held (Alt+F4)
  bool operator==(const InputEvent&) const = default;

  static InputEvent Mouse(Type type, Point p) { return {type, p}; }
  static InputEvent KeyPress(Key key, bool shift = false, bool alt = false) {
    return {Type::Key, {}, key, 0, shift, alt};
  }
  static InputEvent Letter(char c) { return {Type::Key, {}, Key::Character, c}; }
  static InputEvent QuitRequest() { return {Type::Quit}; }
};

// The screen as the window layer keeps it: composed only when its pixels are
// asked for, so a backend that shows nothing costs no composing.
class ScreenSource {
 public:
  // The screen as it is now, composed first if it changed since.
  virtual const Bitmap& Pixels() = 0;

 protected:
  ~ScreenSource() = default;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows the screen; the window layer calls it only when the screen changed.
  // `screen` lives as long as the window layer that presents it.
  virtual void Present(ScreenSource& screen) = 0;
  // The next input event if one is waiting, without blocking.
  virtual std::optional<InputEvent> PollEvent() = 0;
  // Blocks until an input event arrives (the program sleeps here when idle).
  virtual InputEvent WaitEvent() = 0;
};
