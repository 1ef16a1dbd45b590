#pragma once

#include <memory>
#include <vector>

#include "platform/gfx/bitmap.h"

class Compositor;
class TDialog;
class TWindow;

// Owns the windows and keeps their order: the windows made (once destroyed,
// kept in a graveyard until no handler can still be using them), the shown
// pop-ups and dialogs bottom to top, the running modal dialogs innermost last,
// the main window, the window with the active caption and the keyboard focus.
// It tells the compositor when the screen changed and which windows a move
// or a removal uncovered; it neither paints, dispatches messages nor routes
// input.
class WindowStack {
 public:
  explicit WindowStack(Compositor& compositor) : compositor_(compositor) {}
  WindowStack(const WindowStack&) = delete;
  WindowStack& operator=(const WindowStack&) = delete;

  // The stack owns `window` from now on.
  TWindow& Adopt(std::unique_ptr<TWindow> window);
  // Puts a made window on top of the z-order (not activated).
  void Show(TWindow& window);
  // Shows a dialog whose modal loop starts; EndModal once it has ended.
  void ShowModal(TDialog& dialog);
  void EndModal(TDialog& dialog);
  // Takes a destroyed window off the z-order (what it covered is painted
  // anew), activates the topmost window left if it was active, and moves it
  // to the graveyard. The main window's removal leaves no main window.
  void Bury(TWindow& window);
  // Frees the buried windows, unless a modal loop runs (it may still hold one).
  void FreeBuried();

  void SetMain(TWindow* window) { main_ = window; }
  TWindow* Main() const { return main_; }
  // Shown pop-ups and dialogs, bottom to top.
  const std::vector<TWindow*>& ZOrder() const { return zOrder_; }
  // The made pop-ups and running dialogs whose parent is `owner`.
  std::vector<TWindow*> OwnedPopups(const TWindow& owner) const;
  // The innermost running dialog not yet destroyed, or null.
  TDialog* CurrentDialog() const;

  TWindow* Focus() const { return focus_; }
  void SetFocus(TWindow* window);
  TWindow* Active() const { return active_; }
  // Raises `window` (its owned pop-ups stay above it), gives it the active
  // caption and gives back the focus it had; null deactivates all.
  void Activate(TWindow* window);
  void ActivateTopmost();
  // The topmost shown window that takes input, or null.
  TWindow* TopmostTakingInput() const;
  // The topmost shown window under a screen point, or null.
  TWindow* WindowAt(Point screen) const;
  // Forgets a destroyed window as the focus and the active window.
  void Forget(const TWindow& window);

  void MoveWindowTo(TWindow& window, Point topLeft);
  // Minimizes (with a minimize box only) or restores; a restored window is activated.
  void SetMinimized(TWindow& window, bool minimized);

 private:
  void Raise(TWindow& window);
  std::size_t ZIndex(const TWindow& window) const;
  // Invalidates the parts of `screenArea` in the shown windows below `index`.
  void InvalidateBelow(std::size_t index, const Rect& screenArea);

  Compositor& compositor_;
  std::vector<std::unique_ptr<TWindow>> owned_;
  std::vector<TWindow*> zOrder_;
  std::vector<std::unique_ptr<TWindow>> graveyard_;
  std::vector<TDialog*> dialogs_;
  TWindow* main_ = nullptr;
  TWindow* focus_ = nullptr;
  TWindow* active_ = nullptr;
};
