#pragma once

#include <deque>
#include <utility>

#include "platform/win/messages.h"

class Compositor;
class TWindow;
class WindowStack;

// Delivers messages to windows: at once (Send), or through a first-in
// first-out queue that the loop handles one message at a time (Post);
// commands go along the focus chain, then the target's parents. When nothing
// is queued, it has the windows painted one at a time, bottom to top. It
// counts the handlers and paints running, so that the application frees no
// destroyed window under them. It does not route raw input.
class MessageDispatcher {
 public:
  MessageDispatcher(WindowStack& stack, Compositor& compositor) : stack_(stack), compositor_(compositor) {}
  MessageDispatcher(const MessageDispatcher&) = delete;
  MessageDispatcher& operator=(const MessageDispatcher&) = delete;

  // Dispatches `message` to `target` now, through its handler table: window
  // messages by number, kMsgControl by control id (a dialog without a handler
  // ends with that id), kMsgCommand by command number (see SendCommand),
  // kMsgClose closes the window (a dialog: cancels it), kMsgPaint paints what
  // is invalid. Returns whether it was handled.
  bool Send(TWindow& target, const Message& message);
  void Post(TWindow& target, const Message& message);
  // Offers the command to the focused window (or the owner of the focused
  // button), then its parents; then, if `target` was not on that chain, to
  // `target` and its parents.
  bool SendCommand(TWindow& target, int command);

  // Sends the oldest queued message; false when none is queued.
  bool HandleOne();
  // Paints the bottom-most shown window (or button) with an invalid part;
  // false when none needs paint.
  bool PaintNext();
  // Drops the messages queued for a destroyed window.
  void Forget(const TWindow& window);

  void EnterHandler() { ++depth_; }
  void LeaveHandler() { --depth_; }
  bool HandlersRunning() const { return depth_ > 0; }

 private:
  void Paint(TWindow& window);

  WindowStack& stack_;
  Compositor& compositor_;
  std::deque<std::pair<TWindow*, Message>> queue_;
  int depth_ = 0;  // handlers and paints running
};
