#include "platform/backend/headless/headless_backend.h"

const Bitmap& HeadlessBackend::Screen() const {
  static const Bitmap kNone;
  return screen_ != nullptr ? screen_->Pixels() : kNone;
}

void HeadlessBackend::Present(ScreenSource& screen) {
  screen_ = &screen;
  ++presents_;
}

std::optional<InputEvent> HeadlessBackend::PollEvent() {
  if (events_.empty()) return std::nullopt;
  InputEvent e = events_.front();
  events_.pop_front();
  return e;
}

InputEvent HeadlessBackend::WaitEvent() {
  while (events_.empty()) {
    if (!idle_ || !idle_()) return InputEvent::QuitRequest();
  }
  return *PollEvent();
}
