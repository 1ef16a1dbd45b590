#pragma once

#include "platform/gfx/bitmap.h"

class TApplication;
class TWindow;
class WindowLayer;

// What the window layer keeps about one window, beside the attributes the
// window's own code sets: who made it, its flags, its backing bitmap and what
// of it needs paint. The layer's parts (the application, its window stack,
// compositor, dispatcher and input router) reach it through
// TWindow::LayerState(); code above the window layer has no use for it.
struct WindowState {
  TApplication* app = nullptr;   // the application that made the window; null before
  WindowLayer* layer = nullptr;  // the same application, as the calls a window makes on it
  bool destroyed = false;
  bool enabled = true;
  bool minimized = false;
  Bitmap pixels;  // the whole window, frame included
  Rect invalid{};
  bool eraseInvalid = false;
  // Nothing has drawn in the client area since the backing was made in
  // blankColor: it is all that colour still.
  bool clientBlank = false;
  Rgb blankColor{};
  bool frameDirty = true;
  unsigned menuRevision = ~0u;    // the revision of the menu the frame last showed
  TWindow* savedFocus = nullptr;  // the focus to give back when the window is activated again
};
