#pragma once

#include <optional>

#include "platform/backend/backend.h"
#include "platform/gfx/bitmap.h"

class Compositor;
class MenuTracker;
class MessageDispatcher;
class TButton;
class TWindow;
class WindowStack;
struct MenuChoice;

// Turns the backend's input events into what windows see. An open menu takes
// every event first (a press outside it closes it and goes on); then the capture (a push button held down by
// the mouse, a caption being dragged); keys go to the active window (Tab, Space and Return to its buttons,
// Return and Escape to a dialog, Alt and F10 to its menu, Alt+F4 closes it); a mouse press by hit test: the
// icons of minimized windows, the frame (caption, system-menu box, minimize box, menu bar), the client area
// (a push button, else a posted mouse message). It also carries out the system menu's commands. It owns no
// windows and paints nothing.
class InputRouter {
 public:
  InputRouter(WindowStack& stack, MessageDispatcher& dispatcher, Compositor& compositor, MenuTracker& menus)
      : stack_(stack), dispatcher_(dispatcher), compositor_(compositor), menus_(menus) {}
  InputRouter(const InputRouter&) = delete;
  InputRouter& operator=(const InputRouter&) = delete;

  // One event; positions are kept on the screen. A quit request asks the
  // main window to close.
  void Deliver(const InputEvent& event);
  // A disabled window lets go of its held button and of a caption drag.
  void EnabledChanged(TWindow& window);
  // Forgets a destroyed window as the capture and closes its open menu.
  void Forget(const TWindow& window);

 private:
  struct Drag {
    TWindow* window = nullptr;
    Point grab{};  // the pointer's offset from the window's top-left corner
  };
  // The system menu's Move: the arrow keys move the window, Return leaves it
  // there, Escape puts it back where it was.
  struct KeyboardMove {
    TWindow* window = nullptr;
    Point start{};  // the window's top-left corner when the move began
  };

  void MousePress(Point p);
  void MouseMove(Point p);
  void MouseRelease(Point p);
  void KeyDown(const InputEvent& e);
  void MoveKey(const InputEvent& e);
  TButton* ButtonAt(TWindow& window, Point client) const;
  void Click(TButton& button);
  void MoveFocus(TWindow& owner, bool backwards);
  void CloseByUser(TWindow& window);
  void OpenSystemMenu(TWindow& window, bool keyboard);
  void SystemCommand(TWindow& window, int command);
  void ApplyChoice(const std::optional<MenuChoice>& choice);

  WindowStack& stack_;
  MessageDispatcher& dispatcher_;
  Compositor& compositor_;
  MenuTracker& menus_;
  TButton* captured_ = nullptr;  // the push button held down by the mouse
  Drag drag_;
  KeyboardMove move_;
  bool mouseDown_ = false;
};
