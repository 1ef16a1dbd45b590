#pragma once

#include <functional>
#include <memory>
#include <string>

#include "canvas/draw_log.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/win/application.h"
#include "windows/lotto_app.h"
#include "windows/view.h"

// One run of the program on the headless backend, inside the test, with a
// data folder of its own (a fresh temporary folder unless one is given) and
// the draw log attached. The application holds the program's state, so every
// session starts as the program does.
class Session {
 public:
  explicit Session(std::string dataDir = "");
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  TLottoApp& App() { return *app_; }
  HeadlessBackend& Backend() { return backend_; }
  DrawLog& Log() { return log_; }
  // The program's data and selection, as the application holds them.
  ProgramState& State() { return app_->State(); }
  const std::string& DataDir() const { return dataDir_; }

  // The topmost window that takes input (fails the test when there is none).
  TWindow& Active();
  TWindow& Main();
  // A push-button click in the active window, as the button delivers it.
  void Button(int id);
  // A menu or private command as the active window's menu sends it.
  void Command(int command);
  // A left button press at client coordinates of the active window.
  void LeftButtonDown(int x, int y);
  // Handles everything pending, paints included.
  void Pump() { app_->PumpPending(); }

  // What runs while a modal dialog waits for input: the handler is asked
  // again until it injects an event; it returns false to end the wait.
  void WhileModal(std::function<bool()> handler) { backend_.SetIdleHandler(std::move(handler)); }

 private:
  std::string dataDir_;
  bool ownsDataDir_ = false;
  HeadlessBackend backend_;
  DrawLog log_;
  std::unique_ptr<TLottoApp> app_;
};

// Views print as the number the state JSON shows.
void PrintTo(View view, std::ostream* out);

// A new empty temporary folder; removed by RemoveTree.
std::string MakeTempDir();
void RemoveTree(const std::string& path);
