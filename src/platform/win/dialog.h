#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/resource.h"
#include "platform/win/window.h"

// A modal dialog made from a template: a pop-up with a caption, a system-menu
// box and a modal frame; its static texts (left-aligned and word-wrapped, or
// centred), icons and frames; its push buttons ("OK", id 1, is the default).
// Dialog units are 2 by 2 pixels; the template's position is that of the
// dialog's client area relative to the owner's client area.
class TDialog : public TWindow {
 public:
  TDialog(TWindow* owner, const DialogTemplate& dialogTemplate);

  const char* TypeName() const override { return "TDialog"; }
  void Paint(DeviceContext& dc, const Rect& invalid) override;

  // Shows the dialog and runs a nested message loop until it ends; the owner
  // takes no input meanwhile. Ends with the id of the push button pressed
  // ("OK": kIdOk, also Return), kIdCancel (Escape, Close in the system menu,
  // Alt+F4), or kIdCancel when the owner is destroyed meanwhile.
  int Execute();
  void EndDialog(int result);

  const DialogTemplate& Template() const { return template_; }
  std::vector<std::string> Texts() const;

  // Whether EndDialog was called since Execute began, and with what.
  bool Ended() const { return ended_; }
  int Result() const { return result_; }

 private:
  DialogTemplate template_;
  bool ended_ = false;
  int result_ = kIdCancel;
};

// A modal box over `owner` with the caption, the text word-wrapped and an "OK"
// button; returns when it is closed.
int MessageBox(TWindow& owner, std::string_view caption, std::string_view text);

// Splits `text` into lines no wider than `width` pixels in the system font,
// breaking at blanks; a word wider than the line stands alone on its line.
std::vector<std::string> WrapText(std::string_view text, int width);
