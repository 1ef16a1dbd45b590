#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/gfx/bitmap.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/window_info.h"

class Font;
class TButton;
class TDialog;
class MenuTracker;
struct MenuChoice;

// The application object: owns the windows, composes the screen, keeps the
// message queue and runs the message loop on a backend.
//
// Input is routed by capture (a pressed button, a caption being dragged, an
// open menu), then by the focus (keys), then by hit test (mouse). Commands go
// first to the window with the keyboard focus (the owner of a focused button),
// then up its parents; a command no window handles is dropped.
class TApplication {
 public:
  explicit TApplication(std::string name);
  virtual ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const std::string& Name() const { return name_; }

  // The hook that makes the main window object (with SetMainWindow).
  virtual void InitMainWindow() {}
  void SetMainWindow(std::unique_ptr<TWindow> window);
  // Null before InitMainWindow and once the main window is destroyed.
  TWindow* MainWindow() const { return mainWindow_; }

  // InitMainWindow, make and show the main window, handle what is pending.
  // False when the hook made no main window.
  bool Start(Backend& backend);
  // Start, then the message loop until the main window is destroyed (a quit
  // request from the backend closes it). 0, or 1 when there was no main window.
  int Run(Backend& backend);
  // Handles the backend's waiting input and every pending message, paints
  // included, until nothing is left; presents the screen if it changed.
  void PumpPending();
  // Whether the main window is still alive.
  bool Running() const { return mainWindow_ != nullptr; }

  // Creates and shows `window` above its owner and the owner's other pop-ups,
  // activates it and gives it the focus; the application owns it from now on.
  TWindow& MakeWindow(std::unique_ptr<TWindow> window);
  template <class W>
  W& Make(std::unique_ptr<W> window) {
    W* w = window.get();
    MakeWindow(std::move(window));
    return *w;
  }

  // Dispatches `message` to `target` now, through its handler table: window
  // messages by number, kMsgControl by control id, kMsgCommand by command
  // number (routed by focus, see SendCommand). Returns whether it was handled.
  bool SendMessage(TWindow& target, const Message& message);
  // Queues `message` for `target`; handled in order by the loop.
  void PostMessage(TWindow& target, const Message& message);
  // Offers the command to the focused window (or the owner of the focused
  // button), then its parents; then, if `target` was not on that chain, to
  // `target` and its parents. The handler has run when this returns.
  bool SendCommand(TWindow& target, int command);

  // One input event as the loop delivers it (for tests and drivers).
  void DeliverInput(const InputEvent& event);

  TWindow* Focus() const { return focus_; }
  void SetFocus(TWindow* window);
  // The window with the active caption (a dialog while one is shown), or null.
  TWindow* ActivatedWindow() const { return active_; }
  // The topmost shown window that takes input: an open dialog, else the
  // topmost enabled pop-up; what the replay driver's "active window" means.
  TWindow* ActiveWindow() const;
  // A pop-up window (or dialog) under a screen point, or null.
  TWindow* WindowAt(Point screen) const;

  // --- queries ---
  // The windows bottom to top (dialogs not included).
  std::vector<WindowInfo> Windows() const;
  std::optional<DialogInfo> OpenDialog() const;
  TDialog* CurrentDialog() const;
  // The screen, composed: desktop, windows in z-order, an open menu on top.
  const Bitmap& Screen();
  // A window's client area as shown (its buttons included, other windows not).
  Bitmap ClientPixels(const TWindow& window);
  // Whether a menu drop-down is open.
  bool MenuOpen() const;
  // Where the menu's items are on the screen (for drivers that click them):
  // the bar title of popup `popup`, and the item at `path` (indexes from the
  // popup down) as it would be shown with its popups open.
  std::optional<Rect> MenuBarItemRect(const TWindow& window, int popup) const;
  std::optional<Rect> MenuItemRect(const TWindow& window, int popup, const std::vector<int>& path) const;

  // Bitmaps by name (without regard to case), e.g. the icon a dialog shows.
  void RegisterBitmap(std::string name, Bitmap bitmap);
  const Bitmap* FindBitmap(std::string_view name) const;
  // The icon shown for a minimized window (none: a plain box).
  void SetWindowIcon(std::string_view bitmapName) { iconName_ = bitmapName; }
  void SetDesktopColor(Rgb color);
  const Font& SystemFont() const;

 private:
  friend class TWindow;
  friend class TDialog;
  friend class ClientDC;

  struct Drag {
    TWindow* window = nullptr;
    Point grab{};  // the pointer's offset from the window's top-left corner
  };

  void Create(TWindow& window);
  void DestroyWindow(TWindow& window);
  void EnabledChanged(TWindow& window);
  int RunModal(TDialog& dialog);
  void MarkScreenDirty() { screenDirty_ = true; }

  bool IsOwnedBy(const TWindow& window, const TWindow& owner) const;
  bool IsHidden(const TWindow& window) const;  // minimized, or owned by a minimized window
  bool TakesInput(const TWindow& window) const;
  static TWindow* TopLevel(TWindow& window);  // a button's owner, else the window
  void Raise(TWindow& window);
  void Activate(TWindow* window);
  void ActivateTopmost();
  std::size_t ZIndex(const TWindow& window) const;
  void InvalidateBelow(std::size_t index, const Rect& screenArea);
  void MoveWindowTo(TWindow& window, Point topLeft);
  void CollectGarbage();

  bool HandleOneMessage();
  bool PaintOne();
  void PaintWindow(TWindow& window);
  void RefreshFrame(TWindow& window);
  void ComposeIfNeeded();
  Rect IconSlot(int slot) const;
  void DrawIcon(TWindow& window, int slot);

  void MousePress(Point p);
  void MouseMove(Point p);
  void MouseRelease(Point p);
  void KeyDown(const InputEvent& e);
  TButton* ButtonAt(TWindow& window, Point client) const;
  void Click(TButton& button);
  void MoveFocus(TWindow& owner, bool backwards);
  void CloseByUser(TWindow& window);
  void Minimize(TWindow& window, bool minimized);
  void OpenSystemMenu(TWindow& window, bool keyboard);
  void SystemCommand(TWindow& window, int command);
  void ApplyChoice(const std::optional<MenuChoice>& choice);
  std::vector<Rect> ScreenTitles(const TWindow& window) const;

  std::string name_;
  Backend* backend_ = nullptr;
  std::vector<std::unique_ptr<TWindow>> owned_;      // every window the application owns
  std::vector<TWindow*> zOrder_;                     // shown pop-ups and dialogs, bottom to top
  std::vector<std::unique_ptr<TWindow>> graveyard_;  // destroyed, freed once no handler runs
  std::vector<TDialog*> dialogs_;                    // running modal dialogs, innermost last
  std::unique_ptr<TWindow> pendingMain_;
  TWindow* mainWindow_ = nullptr;
  TWindow* focus_ = nullptr;
  TWindow* active_ = nullptr;
  TButton* captured_ = nullptr;  // the push button held down by the mouse
  Drag drag_;
  std::unique_ptr<MenuTracker> menus_;
  std::deque<std::pair<TWindow*, Message>> queue_;
  int dispatchDepth_ = 0;  // handlers and paints running
  bool mouseDown_ = false;
  std::map<std::string, Bitmap, std::less<>> bitmaps_;  // keyed by upper-case name
  std::string iconName_;
  Rgb desktop_{0, 128, 128};
  Bitmap screen_{640, 480};
  bool screenDirty_ = true;
  bool presentNeeded_ = true;
};
