#pragma once

#include <string>

#include "platform/win/window.h"

// A push button of the era: a raised 3D face (white and grey bevel, dark grey
// shadow, black outline), its caption centred in the system font; pressed while
// the mouse is held inside it, a click when released inside; a dotted focus
// rectangle while it has the focus. A click (by mouse or by Space while
// focused) sends kMsgControl with its id to the owner, dispatched by control id.
// Made with TWindow::AddButton.
class TButton : public TWindow {
 public:
  TButton(TWindow* owner, int id, std::string text, Rect rect, bool isDefault);

  const char* TypeName() const override { return "TButton"; }
  void Paint(DeviceContext& dc, const Rect& invalid) override;

  int Id() const { return id_; }
  const std::string& Text() const { return Caption(); }
  bool IsDefault() const { return isDefault_; }
  bool IsPressed() const { return pressed_; }
  bool HasFocus() const;
  // The rectangle in the owner's client coordinates.
  const Rect& OwnerRect() const { return rect_; }
  void SetPressed(bool pressed);

 private:
  int id_;
  Rect rect_;
  bool isDefault_;
  bool pressed_ = false;
};
