/*
 * Routes each input event by what is already going on: an open menu comes first, then a keyboard
 * move or a caption drag, then a held button, and last the window under the pointer or the active
 * one. A press sets up drag_, captured_ or a menu, and the moves and the release that follow carry
 * it on, so the order of the tests in each handler matters. The window pointers kept between
 * events are plain pointers; EnabledChanged and Forget clear them when the window can no longer
 * serve.
 */
#include "platform/win/input_router.h"

#include <algorithm>

#include "platform/win/button.h"
#include "platform/win/compositor.h"
#include "platform/win/dialog.h"
#include "platform/win/menu_tracker.h"
#include "platform/win/message_dispatcher.h"
#include "platform/win/nonclient.h"
#include "platform/win/screen_size.h"
#include "platform/win/system_menu.h"
#include "platform/win/window_geometry.h"
#include "platform/win/window_stack.h"
#include "platform/win/window_tree.h"

void InputRouter::Deliver(const InputEvent& event) {
  // The last valid pixel is one less than the screen size. As a drag moves the window by the
  // pointer, this also keeps the grabbed point of the caption on the screen.
  Point p{std::clamp(event.position.x, 0, kScreenWidth - 1),
          std::clamp(event.position.y, 0, kScreenHeight - 1)};
  switch (event.type) {
    case InputEvent::Type::MouseMove:
      MouseMove(p);
      break;
    case InputEvent::Type::MousePress:
      mouseDown_ = true;
      MousePress(p);
      break;
    case InputEvent::Type::MouseRelease:
      mouseDown_ = false;
      MouseRelease(p);
      break;
    case InputEvent::Type::Key:
      KeyDown(event);
      break;
    case InputEvent::Type::Quit:
      // Sent without the kStyleSysMenu test made in CloseByUser, so a quit request reaches a main
      // window that has no system menu.
      if (stack_.Main() != nullptr) dispatcher_.Send(*stack_.Main(), Message{kMsgClose});
      break;
  }
}

void InputRouter::EnabledChanged(TWindow& window) {
  // The capture is a button while the window passed in is its owner, hence the comparison through
  // TopLevel. With the capture gone, the later release sends no click.
  if (!window.IsEnabled() && captured_ != nullptr && TopLevel(*captured_) == &window) {
    captured_->SetPressed(false);
    captured_ = nullptr;
  }
  if (!window.IsEnabled() && drag_.window == &window) drag_ = {};
  if (!window.IsEnabled() && move_.window == &window) move_ = {};
  compositor_.MarkScreenDirty();
}

void InputRouter::Forget(const TWindow& window) {
  // This compares with the button itself, so the capture is dropped when the button is passed in,
  // not when its owner is.
  if (captured_ == &window) captured_ = nullptr;
  if (drag_.window == &window) drag_ = {};
  if (move_.window == &window) move_ = {};
  if (menus_.Window() == &window) menus_.Close();
}

TButton* InputRouter::ButtonAt(TWindow& window, Point client) const {
  // Searched from the back, so where buttons overlap the later one in the list wins. Disabled
  // buttons are found too; MousePress then swallows the press instead of handing it to the window
  // beneath.
  for (auto it = window.Buttons().rbegin(); it != window.Buttons().rend(); ++it) {
    TButton& b = **it;
    if (b.IsCreated() && (b.Style() & kStyleVisible) && b.OwnerRect().Contains(client)) return &b;
  }
  return nullptr;
}

void InputRouter::ApplyChoice(const std::optional<MenuChoice>& choice) {
  // Marked even without a choice, because the menu may have closed or moved its selection and must
  // be drawn again.
  compositor_.MarkScreenDirty();
  if (!choice) return;
  if (choice->system) {
    SystemCommand(*choice->window, choice->command);
  } else {
    dispatcher_.Post(*choice->window, Message::Command(choice->command));
  }
}

void InputRouter::MousePress(Point p) {
  if (menus_.IsOpen()) {
    compositor_.MarkScreenDirty();
    // A press outside the open menu closes it and then does what it does
    // anywhere, a push button's click included, as the windowing systems of
    // the time passed such a press on.
    if (menus_.Press(p)) return;
  }
  if (move_.window != nullptr) {
    // A click ends a keyboard move where the window stands.
    move_ = {};
    return;
  }
  int slot = 0;
  for (TWindow* w : stack_.ZOrder()) {
    if (!w->IsMinimized()) continue;
    // The slot number goes up only for minimized windows, in ZOrder sequence, so the first one met
    // has slot 0 whatever stands before it. The return leaves the loop before it can go on over an
    // order that SetMinimized may have changed.
    if (Compositor::IconSlot(slot++).Contains(p)) {
      stack_.SetMinimized(*w, false);
      return;
    }
  }
  TWindow* w = stack_.WindowAt(p);
  if (w == nullptr || !TakesInput(*w)) return;
  stack_.Activate(w);
  Rect r = w->WindowRect();
  Point local{p.x - r.left, p.y - r.top};
  FrameLayout f = FrameLayoutOf(*w);
  switch (HitTestFrame(f, r.Width(), r.Height(), local)) {
    case FrameHit::Caption:
      // The grab is relative to the window's corner: a window at (100, 50) pressed at (130, 60)
      // stores (30, 10), and MouseMove to (200, 90) then puts the window at (170, 80).
      drag_ = {w, local};
      break;
    case FrameHit::SysMenuBox:
      OpenSystemMenu(*w, false);
      break;
    case FrameHit::MinimizeBox:
      stack_.SetMinimized(*w, true);
      break;
    case FrameHit::MenuBar: {
      std::vector<Rect> titles = MenuBarTitlesOnScreen(*w);
      for (std::size_t i = 0; i < titles.size(); ++i) {
        if (titles[i].Contains(p)) {
          menus_.OpenBar(*w, *w->GetMenu(), titles, static_cast<int>(i));
          compositor_.MarkScreenDirty();
          // Leaves only the search loop; the break after it ends the case.
          break;
        }
      }
      break;
    }
    case FrameHit::Client: {
      Point client = w->ScreenToClient(p);
      TButton* b = ButtonAt(*w, client);
      if (b != nullptr) {
        if (!b->IsEnabled()) break;
        stack_.SetFocus(b);
        captured_ = b;
        b->SetPressed(true);
      } else {
        dispatcher_.Post(*w, Message::Mouse(kMsgLButtonDown, client));
      }
      break;
    }
    case FrameHit::Frame:
    case FrameHit::Outside:
      break;
  }
}

void InputRouter::MouseMove(Point p) {
  if (menus_.IsOpen()) {
    // MenuTracker::Move makes no choice, so this call serves only to have the screen redrawn.
    ApplyChoice(menus_.Move(p, mouseDown_));
    return;
  }
  if (drag_.window != nullptr) {
    stack_.MoveWindowTo(*drag_.window, {p.x - drag_.grab.x, p.y - drag_.grab.y});
    return;
  }
  if (captured_ != nullptr) {
    // The button looks pressed only while the pointer is over it, but it keeps the capture
    // outside, so going back in presses it again.
    captured_->SetPressed(captured_->WindowRect().Contains(p));
    return;
  }
  TWindow* w = stack_.WindowAt(p);
  if (w != nullptr && TakesInput(*w) && w->ClientScreenRect().Contains(p)) {
    dispatcher_.Post(*w, Message::Mouse(kMsgMouseMove, w->ScreenToClient(p)));
  }
}

void InputRouter::MouseRelease(Point p) {
  if (menus_.IsOpen()) {
    ApplyChoice(menus_.Release(p));
    return;
  }
  if (drag_.window != nullptr) {
    drag_ = {};
    return;
  }
  if (captured_ != nullptr) {
    TButton* b = captured_;
    // The capture and the pressed look end before the click is sent, since its handler may run a
    // modal dialog's nested loop or destroy the button. Nothing here touches the button after
    // Click.
    captured_ = nullptr;
    bool inside = b->WindowRect().Contains(p);
    b->SetPressed(false);
    if (inside) Click(*b);
    return;
  }
  TWindow* w = stack_.WindowAt(p);
  if (w != nullptr && TakesInput(*w) && w->ClientScreenRect().Contains(p)) {
    dispatcher_.Post(*w, Message::Mouse(kMsgLButtonUp, w->ScreenToClient(p)));
  }
}

void InputRouter::Click(TButton& button) {
  if (button.IsCreated() && button.Parent() != nullptr)
    dispatcher_.Send(*button.Parent(), Message::Control(button.Id()));
}

void InputRouter::KeyDown(const InputEvent& e) {
  if (menus_.IsOpen()) {
    ApplyChoice(menus_.Key(e));
    return;
  }
  if (move_.window != nullptr) {
    MoveKey(e);
    return;
  }
  TWindow* top = stack_.Active();
  if (top == nullptr || !TakesInput(*top)) return;
  if (e.key == Key::F4 && e.alt) {
    CloseByUser(*top);
    return;
  }
  if (e.key == Key::Space && e.alt) {
    if (top->Style() & kStyleSysMenu) OpenSystemMenu(*top, true);
    return;
  }
  if (e.key == Key::F10 || e.key == Key::Alt) {
    if (top->GetMenu() != nullptr) {
      menus_.SelectTitle(*top, *top->GetMenu(), MenuBarTitlesOnScreen(*top), 0);
      compositor_.MarkScreenDirty();
    } else if (top->Style() & kStyleSysMenu) {
      OpenSystemMenu(*top, true);
    }
    return;
  }
  if (e.key == Key::Tab) {
    MoveFocus(*top, e.shift);
    return;
  }
  auto* focused = dynamic_cast<TButton*>(stack_.Focus());
  // Tested before the dialog keys, so Return on a focused "Cancel" button presses that button and
  // not "OK".
  if ((e.key == Key::Space || e.key == Key::Return) && focused != nullptr && focused->IsEnabled()) {
    Click(*focused);
    return;
  }
  if (auto* dialog = dynamic_cast<TDialog*>(top)) {
    if (e.key == Key::Return) {
      TButton* ok = dialog->FindButton(kIdOk);
      if (ok != nullptr) {
        Click(*ok);
      } else {
        dialog->EndDialog(kIdOk);
      }
      return;
    }
    if (e.key == Key::Escape) {
      // Goes to the dialog as a click on kIdCancel would, whether or not it has such a button.
      dispatcher_.Send(*dialog, Message::Control(kIdCancel));
      return;
    }
  }
  Message m{kMsgKeyDown};
  m.key = e.key;
  m.character = e.character;
  m.shift = e.shift;
  m.alt = e.alt;
  dispatcher_.Post(*top, m);
}

void InputRouter::MoveKey(const InputEvent& e) {
  // A step of eight pixels, the size the keyboard moved a window by.
  constexpr int kStep = 8;
  TWindow& window = *move_.window;
  const Rect r = window.WindowRect();
  Point to{r.left, r.top};
  switch (e.key) {
    case Key::Left:
      to.x -= kStep;
      break;
    case Key::Right:
      to.x += kStep;
      break;
    case Key::Up:
      to.y -= kStep;
      break;
    case Key::Down:
      to.y += kStep;
      break;
    case Key::Return:
      move_ = {};
      return;
    case Key::Escape:
      // The start is read from move_, so the move is cleared only afterwards.
      stack_.MoveWindowTo(window, move_.start);
      move_ = {};
      return;
    default:
      return;
  }
  // The middle of the caption stays on the screen, as a dragging pointer
  // does, so the window can always be taken back.
  const Rect caption = FrameLayoutOf(window).caption;
  // Relative to the window's corner. A caption starting at 4 and 200 wide gives grab.x = 104, so
  // to.x may go down to -104, where the caption's middle is at screen column 0.
  const Point grab{caption.left + caption.Width() / 2, caption.top + caption.Height() / 2};
  to.x = std::clamp(to.x, -grab.x, kScreenWidth - 1 - grab.x);
  to.y = std::clamp(to.y, -grab.y, kScreenHeight - 1 - grab.y);
  stack_.MoveWindowTo(window, to);
}

void InputRouter::MoveFocus(TWindow& owner, bool backwards) {
  std::vector<TButton*> stops;
  for (const auto& b : owner.Buttons())
    if (b->IsCreated() && b->IsEnabled() && (b->Style() & kStyleVisible)) stops.push_back(b.get());
  if (stops.empty()) return;
  int n = static_cast<int>(stops.size());
  auto it = std::find(stops.begin(), stops.end(), stack_.Focus());
  int next;
  if (it == stops.end()) {
    // When the focus is on none of the stops, Tab begins at the first and Shift+Tab at the last.
    next = backwards ? n - 1 : 0;
  } else {
    int i = static_cast<int>(it - stops.begin());
    // Adding n - 1 steps back without a negative remainder: with three stops, going back from 0
    // gives (0 + 2) % 3 = 2.
    next = backwards ? (i + n - 1) % n : (i + 1) % n;
  }
  stack_.SetFocus(stops[static_cast<std::size_t>(next)]);
}

void InputRouter::CloseByUser(TWindow& window) {
  if (!(window.Style() & kStyleSysMenu)) return;
  dispatcher_.Send(window, Message{kMsgClose});
}

void InputRouter::OpenSystemMenu(TWindow& window, bool keyboard) {
  Rect r = window.WindowRect();
  FrameLayout f = FrameLayoutOf(window);
  // The box is relative to the window and is shifted to screen coordinates. Opened by keyboard,
  // the menu starts with an item selected.
  menus_.OpenSystem(window, SystemMenuItems(window), f.sysMenuBox.Offset(r.left, r.top), keyboard);
  compositor_.MarkScreenDirty();
}

void InputRouter::SystemCommand(TWindow& window, int command) {
  switch (command) {
    case kSysClose:
      CloseByUser(window);
      break;
    case kSysMinimize:
      stack_.SetMinimized(window, true);
      break;
    case kSysRestore:
      stack_.SetMinimized(window, false);
      break;
    case kSysMove:
      // From here on KeyDown hands the keys to MoveKey, until Return, Escape or a mouse press ends
      // the move.
      move_ = {&window, {window.WindowRect().left, window.WindowRect().top}};
      break;
    default:
      break;
  }
}
