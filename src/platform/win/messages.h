#pragma once

#include "platform/backend/backend.h"
#include "platform/gfx/bitmap.h"

// Every message number of the window layer. Windows receive these through
// their handler tables (see handler_table.h) by message number; commands and
// push-button clicks are dispatched by their own numbers instead.
enum MessageNumber : int {
  kMsgDestroy = 1,      // the window is being destroyed (its buttons are gone after it)
  kMsgPaint = 2,        // handled by the framework: calls the window's Paint
  kMsgClose = 3,        // a request to close: CanClose, then destroy
  kMsgCommand = 4,      // a menu or private command (Message::id); routed by focus
  kMsgControl = 5,      // a push-button click (Message::id = control id); to the button's owner
  kMsgLButtonDown = 6,  // Message::point in the window's client coordinates
  kMsgLButtonUp = 7,    // Message::point in client coordinates
  kMsgMouseMove = 8,    // Message::point in client coordinates
  kMsgKeyDown = 9,      // to the active window: Message::key, character, shift, alt
};

// Control ids that end a dialog.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

struct Message {
  int number = 0;  // MessageNumber
  int id = 0;      // kMsgCommand: command number; kMsgControl: control id
  Point point{};   // mouse messages: client coordinates of the receiving window
  Key key = Key::None;
  char character = 0;
  bool shift = false;
  bool alt = false;

  static Message Command(int command) { return {kMsgCommand, command}; }
  static Message Control(int id) { return {kMsgControl, id}; }
  static Message Mouse(int number, Point p) { return {number, 0, p}; }
};
