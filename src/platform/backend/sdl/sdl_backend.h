#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/backend/backend.h"

class BackendError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SdlOptions {
  std::string title;
  int scale = 0;                 // whole factor; 0, or one too large, = the largest that fits the display
  const Bitmap* icon = nullptr;  // the window icon, or none
};

// A real window showing the screen scaled by a whole factor. Mouse positions
// are mapped back to screen pixels; the window is redrawn only when the screen
// changed or was exposed; WaitEvent sleeps in the system's event wait. The
// window's close button delivers a quit request.
class SdlBackend : public Backend {
 public:
  // Throws BackendError("no display: ...") when there is no display to open.
  static std::unique_ptr<SdlBackend> Open(const SdlOptions& options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // The whole factor the window shows the screen at: the one asked for, or
  // the largest that fits the display when that was too large.
  int Scale() const;

  void Present(ScreenSource& screen) override;
  std::optional<InputEvent> PollEvent() override;
  InputEvent WaitEvent() override;

 private:
  struct State;
  explicit SdlBackend(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};
