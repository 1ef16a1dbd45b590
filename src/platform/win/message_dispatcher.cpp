#include "platform/win/message_dispatcher.h"

#include <algorithm>

#include "platform/win/button.h"
#include "platform/win/compositor.h"
#include "platform/win/dialog.h"
#include "platform/win/window_stack.h"
#include "platform/win/window_tree.h"

bool MessageDispatcher::Send(TWindow& target, const Message& message) {
  if (!target.IsCreated()) return false;
  switch (message.number) {
    case kMsgCommand:
      return SendCommand(target, message.id);
    case kMsgControl:
      if (target.Dispatch(HandlerKind::Control, message.id, message)) return true;
      if (auto* d = dynamic_cast<TDialog*>(&target)) {
        d->EndDialog(message.id);
        return true;
      }
      return false;
    case kMsgClose:
      if (target.Dispatch(HandlerKind::Message, kMsgClose, message)) return true;
      if (auto* d = dynamic_cast<TDialog*>(&target)) {
        d->EndDialog(kIdCancel);
      } else {
        target.CloseWindow();
      }
      return true;
    case kMsgPaint:
      if (!target.LayerState().invalid.Empty()) Paint(target);
      return true;
    default:
      return target.Dispatch(HandlerKind::Message, message.number, message);
  }
}

void MessageDispatcher::Post(TWindow& target, const Message& message) {
  queue_.emplace_back(&target, message);
}

bool MessageDispatcher::SendCommand(TWindow& target, int command) {
  Message m = Message::Command(command);
  bool targetSeen = false;
  TWindow* start = stack_.Focus() != nullptr ? TopLevel(*stack_.Focus()) : nullptr;
  for (TWindow* w = start; w != nullptr; w = w->Parent()) {
    if (w == &target) targetSeen = true;
    if (w->IsCreated() && w->Dispatch(HandlerKind::Command, command, m)) return true;
  }
  if (!targetSeen) {
    for (TWindow* w = &target; w != nullptr; w = w->Parent())
      if (w->IsCreated() && w->Dispatch(HandlerKind::Command, command, m)) return true;
  }
  return false;
}

bool MessageDispatcher::HandleOne() {
  if (queue_.empty()) return false;
  auto [target, message] = queue_.front();
  queue_.pop_front();
  Send(*target, message);
  return true;
}

bool MessageDispatcher::PaintNext() {
  for (TWindow* w : stack_.ZOrder()) {
    if (IsHidden(*w)) continue;
    if (!w->LayerState().invalid.Empty()) {
      Paint(*w);
      return true;
    }
    for (const auto& b : w->Buttons()) {
      if (b->IsCreated() && !b->LayerState().invalid.Empty()) {
        Paint(*b);
        return true;
      }
    }
  }
  return false;
}

void MessageDispatcher::Forget(const TWindow& window) {
  std::erase_if(queue_, [&window](const auto& entry) { return entry.first == &window; });
}

void MessageDispatcher::Paint(TWindow& window) {
  EnterHandler();
  struct Leave {
    MessageDispatcher& dispatcher;
    ~Leave() { dispatcher.LeaveHandler(); }
  } leave{*this};
  compositor_.PaintWindow(window, &window == stack_.Active());
}
