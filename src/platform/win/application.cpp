#include "platform/win/application.h"

#include <stdexcept>

#include "platform/gfx/font.h"
#include "platform/win/button.h"
#include "platform/win/dialog.h"
#include "platform/win/screen_size.h"
#include "platform/win/window_tree.h"

TApplication::TApplication(std::string name)
    : name_(std::move(name)), menus_(Font::System(), kScreenWidth, kScreenHeight) {}

TApplication::~TApplication() = default;

void TApplication::SetMainWindow(std::unique_ptr<TWindow> window) {
  pendingMain_ = std::move(window);
}

bool TApplication::Start(Backend& backend) {
  backend_ = &backend;
  InitMainWindow();
  if (!pendingMain_) return false;
  stack_.SetMain(&MakeWindow(std::move(pendingMain_)));
  PumpPending();
  return true;
}

int TApplication::Run(Backend& backend) {
  if (!Start(backend)) return 1;
  while (Running()) {
    DeliverInput(backend_->WaitEvent());
    PumpPending();
  }
  return 0;
}

void TApplication::PumpPending() {
  // Messages first, paints when no message is waiting, new input last: so
  // each input event is seen through to its last paint before the next.
  for (;;) {
    if (dispatcher_.HandleOne()) continue;
    if (dispatcher_.PaintNext()) continue;
    if (backend_ != nullptr) {
      if (std::optional<InputEvent> e = backend_->PollEvent()) {
        DeliverInput(*e);
        continue;
      }
    }
    break;
  }
  if (!dispatcher_.HandlersRunning()) stack_.FreeBuried();
  if (backend_ != nullptr) {
    compositor_.RefreshFrames(stack_.ZOrder(), stack_.Active());
    compositor_.PresentIfChanged(*backend_, *this);
  }
}

TWindow& TApplication::MakeWindow(std::unique_ptr<TWindow> window) {
  TWindow& w = stack_.Adopt(std::move(window));
  Create(w);
  if (w.Style() & kStyleVisible) {
    stack_.Show(w);
    stack_.Activate(&w);
    stack_.SetFocus(&w);
  }
  return w;
}

const Bitmap& TApplication::Screen() {
  ComposeScreen();
  return compositor_.Screen();
}

Bitmap TApplication::ClientPixels(const TWindow& window) {
  return compositor_.ClientPixels(window, &window == stack_.Active());
}

Compositor::ClientRows TApplication::ClientRows(const TWindow& window) {
  return compositor_.ClientRowsOf(window, &window == stack_.Active());
}

const Font& TApplication::SystemFont() const {
  return Font::System();
}

void TApplication::Create(TWindow& window) {
  if (!(window.Style() & kStyleChild) && (window.Style() & (kStyleThickFrame | kStyleMaximizeBox))) {
    throw std::logic_error("window \"" + window.Caption() +
                           "\": sizing borders and maximize boxes are not supported");
  }
  WindowState& s = window.LayerState();
  s.app = this;
  s.layer = this;
  s.destroyed = false;
  compositor_.CreateBacking(window);
  window.Invalidate(true);
  for (const auto& b : window.Buttons()) Create(*b);
  MarkScreenDirty();
}

void TApplication::DestroyWindow(TWindow& window) {
  if (!window.IsCreated() || window.LayerState().app != this) return;
  window.LayerState().destroyed = true;
  // Owned pop-ups go first; a dialog among them ends as cancelled.
  for (TWindow* w : stack_.OwnedPopups(window)) {
    if (auto* d = dynamic_cast<TDialog*>(w)) d->EndDialog(kIdCancel);
    // The analyzer takes the failed cast above for a null w; the stack holds no null.
    DestroyWindow(*w);  // NOLINT(clang-analyzer-core.NonNullParamChecker)
  }
  window.Dispatch(HandlerKind::Message, kMsgDestroy, Message{kMsgDestroy});
  for (const auto& b : window.Buttons()) {
    b->LayerState().destroyed = true;
    Forget(*b);
  }
  Forget(window);
  stack_.Bury(window);
}

void TApplication::Forget(TWindow& window) {
  stack_.Forget(window);
  input_.Forget(window);
  dispatcher_.Forget(window);
}

int TApplication::RunModal(TDialog& dialog) {
  if (backend_ == nullptr) throw std::logic_error("a modal dialog needs a started application");
  TWindow* owner = dialog.Parent();
  Create(dialog);
  stack_.ShowModal(dialog);
  if (owner != nullptr) owner->EnableWindow(false);
  stack_.Activate(&dialog);
  if (!dialog.Buttons().empty()) stack_.SetFocus(dialog.Buttons().front().get());
  while (!dialog.Ended() && dialog.IsCreated()) {
    PumpPending();
    if (dialog.Ended() || !dialog.IsCreated()) break;
    DeliverInput(backend_->WaitEvent());
  }
  if (owner != nullptr && owner->IsCreated()) owner->EnableWindow(true);
  DestroyWindow(dialog);
  stack_.EndModal(dialog);
  if (owner != nullptr && TakesInput(*owner)) {
    stack_.Activate(owner);
  } else {
    stack_.ActivateTopmost();
  }
  return dialog.Result();
}

void TApplication::ComposeScreen() {
  compositor_.Compose(stack_.ZOrder(), stack_.Active(), menus_);
}
