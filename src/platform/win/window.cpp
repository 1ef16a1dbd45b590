#include "platform/win/window.h"

#include <stdexcept>

#include "platform/gfx/font.h"
#include "platform/win/application.h"
#include "platform/win/button.h"
#include "platform/win/nonclient.h"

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
  frameDirty_ = true;
  // The client area moves below the new menu bar: all of it is painted anew.
  if (IsCreated()) Invalidate(true);
}

TButton& TWindow::AddButton(int id, std::string text, int x, int y, int width, int height, bool isDefault) {
  auto button =
      std::make_unique<TButton>(this, id, std::move(text), Rect{x, y, x + width, y + height}, isDefault);
  TButton& b = *button;
  buttons_.push_back(std::move(button));
  if (IsCreated()) app_->Create(b);
  return b;
}

TButton* TWindow::FindButton(int id) const {
  for (const auto& b : buttons_)
    if (b->Id() == id && !b->destroyed_) return b.get();
  return nullptr;
}

void TWindow::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  frameDirty_ = true;
  if (IsCreated()) app_->MarkScreenDirty();
}

TApplication& TWindow::App() const {
  if (app_ == nullptr) throw std::logic_error("window \"" + caption_ + "\" used before it was made");
  return *app_;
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
  if (invalid_.Empty()) {
    invalid_ = clipped;
  } else {
    invalid_ = {std::min(invalid_.left, clipped.left), std::min(invalid_.top, clipped.top),
                std::max(invalid_.right, clipped.right), std::max(invalid_.bottom, clipped.bottom)};
  }
  eraseInvalid_ = eraseInvalid_ || erase;
}

ClientDC TWindow::GetClientDC() {
  TApplication& app = App();
  Rect area = ClientRect();
  if (!(style_ & kStyleChild)) {
    area = LayoutFrame(style_, bounds_.Width(), bounds_.Height(), !menu_.Empty()).client;
  }
  return ClientDC(*this, DeviceContext(pixels_, area, app.SystemFont()));
}

void TWindow::CloseWindow() {
  if (!IsCreated() || !CanClose()) return;
  Destroy();
}

void TWindow::Destroy() {
  if (IsCreated()) app_->DestroyWindow(*this);
}

void TWindow::EnableWindow(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (IsCreated()) app_->EnabledChanged(*this);
}

bool TWindow::Dispatch(HandlerKind kind, int number, const Message& message) {
  const HandlerEntry* entry = Handlers().Find(kind, number);
  if (entry == nullptr) return false;
  if (app_ != nullptr) ++app_->dispatchDepth_;
  struct Leave {
    TApplication* app;
    ~Leave() {
      if (app != nullptr) --app->dispatchDepth_;
    }
  } leave{app_};
  (this->*(entry->handler))(message);
  return true;
}

ClientDC::ClientDC(ClientDC&& other) noexcept : window_(other.window_), dc_(other.dc_) {
  other.window_ = nullptr;
}

ClientDC::~ClientDC() {
  if (window_ != nullptr && window_->IsCreated()) window_->App().MarkScreenDirty();
}
