#pragma once

#include <deque>
#include <functional>

#include "platform/backend/backend.h"

// A backend without a display: it keeps the screen it was handed, composed
// only when asked for, and input events are injected by the caller (tests,
// the replay driver).
class HeadlessBackend : public Backend {
 public:
  // Called by WaitEvent when no injected event is left: the place where a
  // script performs its next line (injecting events, taking snapshots). Return
  // false when there is no more input; WaitEvent then delivers a quit request.
  using IdleHandler = std::function<bool()>;

  void Inject(const InputEvent& event) { events_.push_back(event); }
  void SetIdleHandler(IdleHandler handler) { idle_ = std::move(handler); }
  bool HasPendingInput() const { return !events_.empty(); }

  // The screen last presented, as it is now (empty before the first Present);
  // valid while the window layer that presented it lives.
  const Bitmap& Screen() const;
  int PresentCount() const { return presents_; }

  void Present(ScreenSource& screen) override;
  std::optional<InputEvent> PollEvent() override;
  // Injected events first; then the idle handler is asked until it injects one;
  // a quit request when it has none (or returns false).
  InputEvent WaitEvent() override;

 private:
  std::deque<InputEvent> events_;
  IdleHandler idle_;
  ScreenSource* screen_ = nullptr;
  int presents_ = 0;
};
