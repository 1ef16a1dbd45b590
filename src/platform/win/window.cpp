#include "platform/win/window.h"

#include <stdexcept>

#include "platform/gfx/font.h"
#include "platform/win/button.h"
#include "platform/win/nonclient.h"
#include "platform/win/window_layer.h"

const HandlerTable TWindow::kHandlers{};

TWindow::TWindow(TWindow* parent, std::string caption) : parent_(parent), caption_(std::move(caption)) {}

TWindow::~TWindow() = default;

void TWindow::Paint(DeviceContext&, const Rect&) {}

void TWindow::SetPosition(int x, int y) {
  bounds_ = {x, y, x + bounds_.Width(), y + bounds_.Height()};
}

void TWindow::SetSize(int width, int height) {
  bounds_.right = bounds_.left + width;
  bounds_.bottom = bounds_.top + height;
}

void TWindow::SetMenu(const MenuResource& resource) {
  SetMenu(Menu(resource));
}

void TWindow::SetMenu(Menu menu) {
  menu_ = std::move(menu);
  state_.frameDirty = true;
  // The client area moves below the new menu bar: all of it is painted anew.
  if (IsCreated()) Invalidate(true);
}

TButton& TWindow::AddButton(int id, std::string text, int x, int y, int width, int height, bool isDefault) {
  auto button =
      std::make_unique<TButton>(this, id, std::move(text), Rect{x, y, x + width, y + height}, isDefault);
  TButton& b = *button;
  buttons_.push_back(std::move(button));
  if (IsCreated()) state_.layer->Create(b);
  return b;
}

TButton* TWindow::FindButton(int id) const {
  for (const auto& b : buttons_)
    if (b->Id() == id && !b->state_.destroyed) return b.get();
  return nullptr;
}

void TWindow::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  state_.frameDirty = true;
  if (IsCreated()) state_.layer->MarkScreenDirty();
}

TApplication& TWindow::App() const {
  if (state_.app == nullptr) throw std::logic_error("window \"" + caption_ + "\" used before it was made");
  return *state_.app;
}

WindowLayer& TWindow::Layer() const {
  if (state_.layer == nullptr) throw std::logic_error("window \"" + caption_ + "\" used before it was made");
  return *state_.layer;
}

Rect TWindow::WindowRect() const {
  if (style_ & kStyleChild) {
    Point origin = parent_->ClientToScreen({0, 0});
    return bounds_.Offset(origin.x, origin.y);
  }
  return bounds_;
}

Rect TWindow::ClientRect() const {
  if (style_ & kStyleChild) return {0, 0, bounds_.Width(), bounds_.Height()};
  Rect c = LayoutFrame(style_, bounds_.Width(), bounds_.Height(), !menu_.Empty()).client;
  return {0, 0, c.Width(), c.Height()};
}

Rect TWindow::ClientScreenRect() const {
  Point origin = ClientToScreen({0, 0});
  Rect c = ClientRect();
  return c.Offset(origin.x, origin.y);
}

Point TWindow::ClientToScreen(Point p) const {
  Rect w = WindowRect();
  if (style_ & kStyleChild) return {w.left + p.x, w.top + p.y};
  Rect c = LayoutFrame(style_, bounds_.Width(), bounds_.Height(), !menu_.Empty()).client;
  return {w.left + c.left + p.x, w.top + c.top + p.y};
}

Point TWindow::ScreenToClient(Point p) const {
  Point origin = ClientToScreen({0, 0});
  return {p.x - origin.x, p.y - origin.y};
}

void TWindow::InvalidateRect(const Rect& r, bool erase) {
  Rect clipped = r.Intersect(ClientRect());
  if (clipped.Empty()) return;
  Rect& invalid = state_.invalid;
  if (invalid.Empty()) {
    invalid = clipped;
  } else {
    invalid = {std::min(invalid.left, clipped.left), std::min(invalid.top, clipped.top),
               std::max(invalid.right, clipped.right), std::max(invalid.bottom, clipped.bottom)};
  }
  state_.eraseInvalid = state_.eraseInvalid || erase;
}

ClientDC TWindow::GetClientDC() {
  const Font& font = Layer().SystemFont();
  Rect area = ClientRect();
  if (!(style_ & kStyleChild)) {
    area = LayoutFrame(style_, bounds_.Width(), bounds_.Height(), !menu_.Empty()).client;
  }
  state_.clientBlank = false;
  return ClientDC(*this, DeviceContext(state_.pixels, area, font));
}

void TWindow::CloseWindow() {
  if (!IsCreated() || !CanClose()) return;
  Destroy();
}

void TWindow::Destroy() {
  if (IsCreated()) state_.layer->DestroyWindow(*this);
}

void TWindow::EnableWindow(bool enabled) {
  if (state_.enabled == enabled) return;
  state_.enabled = enabled;
  if (IsCreated()) state_.layer->EnabledChanged(*this);
}

bool TWindow::Dispatch(HandlerKind kind, int number, const Message& message) {
  const HandlerEntry* entry = Handlers().Find(kind, number);
  if (entry == nullptr) return false;
  WindowLayer* layer = state_.layer;
  if (layer != nullptr) layer->EnterHandler();
  struct Leave {
    WindowLayer* layer;
    ~Leave() {
      if (layer != nullptr) layer->LeaveHandler();
    }
  } leave{layer};
  (this->*(entry->handler))(message);
  return true;
}

ClientDC::ClientDC(ClientDC&& other) noexcept : window_(other.window_), dc_(other.dc_) {
  other.window_ = nullptr;
}

ClientDC::~ClientDC() {
  if (window_ != nullptr && window_->IsCreated()) window_->LayerState().layer->MarkScreenDirty();
}
