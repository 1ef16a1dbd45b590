#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/win/application.h"
#include "platform/win/button.h"
#include "platform/win/dialog.h"
#include "platform/win/menu.h"

// A window that writes what reaches it into a shared log ("caption: what"),
// and paints its whole client area in one colour (when it has one).
class LogWindow : public TWindow {
 public:
  LogWindow(TWindow* parent, std::string caption, std::vector<std::string>& log)
      : TWindow(parent, std::move(caption)), log_(log) {}

  static const HandlerTable kHandlers;
  const HandlerTable& Handlers() const override { return kHandlers; }
  const char* TypeName() const override { return "LogWindow"; }

  void Paint(DeviceContext& dc, const Rect& invalid) override {
    ++paints;
    paintedRects.push_back(invalid);
    if (paintColor) dc.FillRect(ClientRect(), *paintColor);
  }

  void Command(const Message& m) { Write("command " + std::to_string(m.id)); }
  void Control(const Message& m) { Write("control " + std::to_string(m.id)); }
  void LButtonDown(const Message& m) {
    Write("down " + std::to_string(m.point.x) + "," + std::to_string(m.point.y));
  }
  void Destroyed(const Message&) { Write("destroy"); }

  int paints = 0;
  std::vector<Rect> paintedRects;
  std::optional<Rgb> paintColor;

 private:
  void Write(const std::string& what) { log_.push_back(Caption() + ": " + what); }
  std::vector<std::string>& log_;
};

// Handles commands 100 and 300, and those of the test menu (10, 11, 20, 21, 30, 40).
class OuterWindow : public LogWindow {
 public:
  using LogWindow::LogWindow;
  static const HandlerTable kHandlers;
  const HandlerTable& Handlers() const override { return kHandlers; }
};

// Handles command 100 only (of the commands).
class InnerWindow : public LogWindow {
 public:
  using LogWindow::LogWindow;
  static const HandlerTable kHandlers;
  const HandlerTable& Handlers() const override { return kHandlers; }
};

inline constexpr Rgb kLightGrey{192, 192, 192};

// An application on the headless backend with a 640 by 480 main window
// ("Main", caption, system menu and minimize box) at (0,0).
class WinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto main = std::make_unique<OuterWindow>(nullptr, "Main", log);
    main->SetStyle(kStylePopup | kStyleVisible | kStyleCaption | kStyleSysMenu | kStyleMinimizeBox);
    PrepareMain(*main);
    mainWindow = main.get();
    app.SetMainWindow(std::move(main));
    ASSERT_TRUE(app.Start(backend));
  }

  // Adds what a test needs to the main window before it is made.
  virtual void PrepareMain(OuterWindow&) {}

  // An owned pop-up of 640 by 480 at (0,0), caption only, made and painted.
  template <class W = InnerWindow>
  W& OpenPopup(TWindow* parent, const std::string& caption, Rect rect = {0, 0, 640, 480}) {
    auto w = std::make_unique<W>(parent, caption, log);
    w->SetStyle(kStylePopup | kStyleVisible | kStyleCaption);
    w->SetPosition(rect.left, rect.top);
    w->SetSize(rect.Width(), rect.Height());
    W& ref = app.Make(std::move(w));
    app.PumpPending();
    return ref;
  }

  void Press(Point p) { Do(InputEvent::Mouse(InputEvent::Type::MousePress, p)); }
  void Release(Point p) { Do(InputEvent::Mouse(InputEvent::Type::MouseRelease, p)); }
  void MoveTo(Point p) { Do(InputEvent::Mouse(InputEvent::Type::MouseMove, p)); }
  void Click(Point p) {
    Press(p);
    Release(p);
  }
  void KeyPress(Key k, bool shift = false, bool alt = false) { Do(InputEvent::KeyPress(k, shift, alt)); }
  void Do(const InputEvent& e) {
    backend.Inject(e);
    app.PumpPending();
  }

  static Point Centre(const Rect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }

  std::vector<std::string> log;
  TApplication app{"test"};
  HeadlessBackend backend;
  OuterWindow* mainWindow = nullptr;
};
