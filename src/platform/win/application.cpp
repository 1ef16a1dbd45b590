#include "platform/win/application.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

#include "platform/gfx/font.h"
#include "platform/win/button.h"
#include "platform/win/dialog.h"
#include "platform/win/menu_layout.h"
#include "platform/win/menu_tracker.h"
#include "platform/win/nonclient.h"
#include "platform/win/system_colors.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The commands of a system menu (numbers no resource menu uses).
constexpr int kSysRestore = 0xF120;
constexpr int kSysMove = 0xF010;
constexpr int kSysSize = 0xF000;
constexpr int kSysMinimize = 0xF020;
constexpr int kSysMaximize = 0xF030;
constexpr int kSysClose = 0xF060;
constexpr int kSysSwitch = 0xF140;

// A minimized window is an icon in a slot along the bottom of the desktop.
constexpr int kIconSlotWidth = 80;
constexpr int kIconSize = 32;
constexpr int kIconTop = kScreenHeight - 60;

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

FrameLayout LayoutOf(const TWindow& w) {
  Rect r = w.WindowRect();
  return LayoutFrame(w.Style(), r.Width(), r.Height(), w.GetMenu() != nullptr);
}

// Copies `src` with its top-left corner at `at` into `dst`, inside `clip` only.
void CopyClipped(Bitmap& dst, const Bitmap& src, Point at, const Rect& clip) {
  Rect r = Rect{at.x, at.y, at.x + src.Width(), at.y + src.Height()}.Intersect(clip).Intersect(
      {0, 0, dst.Width(), dst.Height()});
  if (r.Empty()) return;
  for (int y = r.top; y < r.bottom; ++y) {
    const Rgb* from =
        src.Pixels().data() + static_cast<std::size_t>(y - at.y) * src.Width() + (r.left - at.x);
    Rgb* to = dst.Pixels().data() + static_cast<std::size_t>(y) * dst.Width() + r.left;
    std::memcpy(to, from, sizeof(Rgb) * static_cast<std::size_t>(r.Width()));
  }
}

// The parts of `a` that `b` does not cover.
std::vector<Rect> Subtract(const Rect& a, const Rect& b) {
  Rect i = a.Intersect(b);
  if (i.Empty()) return {a};
  std::vector<Rect> out;
  if (a.top < i.top) out.push_back({a.left, a.top, a.right, i.top});
  if (i.bottom < a.bottom) out.push_back({a.left, i.bottom, a.right, a.bottom});
  if (a.left < i.left) out.push_back({a.left, i.top, i.left, i.bottom});
  if (i.right < a.right) out.push_back({i.right, i.top, a.right, i.bottom});
  return out;
}

}  // namespace

TApplication::TApplication(std::string name)
    : name_(std::move(name)),
      menus_(std::make_unique<MenuTracker>(Font::System(), kScreenWidth, kScreenHeight)) {}

TApplication::~TApplication() = default;

void TApplication::SetMainWindow(std::unique_ptr<TWindow> window) {
  pendingMain_ = std::move(window);
}

bool TApplication::Start(Backend& backend) {
  backend_ = &backend;
  InitMainWindow();
  if (!pendingMain_) return false;
  TWindow& main = MakeWindow(std::move(pendingMain_));
  mainWindow_ = &main;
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
    if (HandleOneMessage()) continue;
    if (PaintOne()) continue;
    if (backend_ != nullptr) {
      if (std::optional<InputEvent> e = backend_->PollEvent()) {
        DeliverInput(*e);
        continue;
      }
    }
    break;
  }
  CollectGarbage();
  if (backend_ != nullptr) {
    ComposeIfNeeded();
    if (presentNeeded_) {
      presentNeeded_ = false;
      backend_->Present(screen_);
    }
  }
}

TWindow& TApplication::MakeWindow(std::unique_ptr<TWindow> window) {
  TWindow& w = *window;
  owned_.push_back(std::move(window));
  Create(w);
  if (w.Style() & kStyleVisible) {
    zOrder_.push_back(&w);
    Activate(&w);
    SetFocus(&w);
  }
  return w;
}

void TApplication::Create(TWindow& w) {
  if (!(w.style_ & kStyleChild) && (w.style_ & (kStyleThickFrame | kStyleMaximizeBox))) {
    throw std::logic_error("window \"" + w.caption_ +
                           "\": sizing borders and maximize boxes are not supported");
  }
  w.app_ = this;
  w.destroyed_ = false;
  w.pixels_ = Bitmap(w.bounds_.Width(), w.bounds_.Height(), w.background_);
  w.frameDirty_ = true;
  w.invalid_ = {};
  w.Invalidate(true);
  for (const auto& b : w.buttons_) Create(*b);
  MarkScreenDirty();
}

bool TApplication::IsOwnedBy(const TWindow& window, const TWindow& owner) const {
  for (const TWindow* p = window.parent_; p != nullptr; p = p->parent_)
    if (p == &owner) return true;
  return false;
}

bool TApplication::IsHidden(const TWindow& window) const {
  for (const TWindow* p = &window; p != nullptr; p = p->parent_)
    if (p->minimized_) return true;
  return false;
}

bool TApplication::TakesInput(const TWindow& window) const {
  return window.IsCreated() && window.enabled_ && !IsHidden(window);
}

void TApplication::Raise(TWindow& window) {
  // The window goes to the top, and the pop-ups it owns stay above it.
  std::vector<TWindow*> below;
  std::vector<TWindow*> owned;
  for (TWindow* w : zOrder_) {
    if (w == &window) continue;
    (IsOwnedBy(*w, window) ? owned : below).push_back(w);
  }
  if (std::find(zOrder_.begin(), zOrder_.end(), &window) == zOrder_.end()) return;
  below.push_back(&window);
  below.insert(below.end(), owned.begin(), owned.end());
  if (below != zOrder_) {
    zOrder_ = std::move(below);
    MarkScreenDirty();
  }
}

void TApplication::Activate(TWindow* window) {
  if (window != nullptr) Raise(*window);
  if (active_ == window) return;
  if (active_ != nullptr) {
    active_->frameDirty_ = true;
    if (focus_ != nullptr && TopLevel(*focus_) == active_) active_->savedFocus_ = focus_;
  }
  active_ = window;
  if (window != nullptr) {
    window->frameDirty_ = true;
    TWindow* restore = window->savedFocus_;
    SetFocus(restore != nullptr && restore->IsCreated() ? restore : window);
  } else {
    SetFocus(nullptr);
  }
  MarkScreenDirty();
}

void TApplication::ActivateTopmost() {
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
    if (TakesInput(**it)) {
      Activate(*it);
      return;
    }
  }
  Activate(nullptr);
}

TWindow* TApplication::TopLevel(TWindow& window) {
  return (window.style_ & kStyleChild) ? window.parent_ : &window;
}

void TApplication::SetFocus(TWindow* window) {
  if (focus_ == window) return;
  TWindow* old = focus_;
  focus_ = window;
  if (auto* b = dynamic_cast<TButton*>(old); b != nullptr && b->IsCreated()) b->Invalidate();
  if (auto* b = dynamic_cast<TButton*>(window)) b->Invalidate();
}

TWindow* TApplication::ActiveWindow() const {
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it)
    if (TakesInput(**it)) return *it;
  return nullptr;
}

TWindow* TApplication::WindowAt(Point screen) const {
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it)
    if (!IsHidden(**it) && (*it)->WindowRect().Contains(screen)) return *it;
  return nullptr;
}

void TApplication::InvalidateBelow(std::size_t index, const Rect& area) {
  for (std::size_t i = 0; i < index && i < zOrder_.size(); ++i) {
    TWindow& w = *zOrder_[i];
    if (IsHidden(w)) continue;
    Rect client = w.ClientScreenRect();
    Rect r = area.Intersect(client);
    if (!r.Empty()) w.InvalidateRect(r.Offset(-client.left, -client.top), true);
  }
  MarkScreenDirty();
}

std::size_t TApplication::ZIndex(const TWindow& window) const {
  auto it = std::find(zOrder_.begin(), zOrder_.end(), &window);
  return static_cast<std::size_t>(it - zOrder_.begin());
}

void TApplication::MoveWindowTo(TWindow& window, Point topLeft) {
  Rect old = window.WindowRect();
  if (old.left == topLeft.x && old.top == topLeft.y) return;
  window.SetPosition(topLeft.x, topLeft.y);
  std::size_t index = ZIndex(window);
  for (const Rect& r : Subtract(old, window.WindowRect())) InvalidateBelow(index, r);
}

void TApplication::DestroyWindow(TWindow& window) {
  if (!window.IsCreated() || window.app_ != this) return;
  window.destroyed_ = true;
  // Owned pop-ups go first.
  std::vector<TWindow*> owned;
  for (const auto& w : owned_)
    if (w->parent_ == &window && w->IsCreated()) owned.push_back(w.get());
  for (TDialog* d : dialogs_)
    if (d->Parent() == &window && d->IsCreated()) owned.push_back(d);
  for (TWindow* w : owned) {
    if (auto* d = dynamic_cast<TDialog*>(w)) d->EndDialog(kIdCancel);
    DestroyWindow(*w);
  }

  window.Dispatch(HandlerKind::Message, kMsgDestroy, Message{kMsgDestroy});

  auto forget = [this](TWindow* w) {
    if (focus_ == w) focus_ = nullptr;
    if (active_ == w) active_ = nullptr;
    if (captured_ == w) captured_ = nullptr;
    if (drag_.window == w) drag_ = {};
    if (menus_->Window() == w) menus_->Close();
    std::erase_if(queue_, [w](const auto& entry) { return entry.first == w; });
  };
  for (const auto& b : window.buttons_) {
    b->destroyed_ = true;
    forget(b.get());
  }
  forget(&window);

  std::size_t index = ZIndex(window);
  if (index < zOrder_.size()) {
    bool shown = !IsHidden(window);
    Rect area = window.WindowRect();
    zOrder_.erase(zOrder_.begin() + static_cast<std::ptrdiff_t>(index));
    if (shown) InvalidateBelow(index, area);
  }
  if (active_ == nullptr) ActivateTopmost();
  if (focus_ == nullptr && active_ != nullptr) SetFocus(active_);

  if (&window == mainWindow_) {
    mainWindow_ = nullptr;
  }
  auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& w) { return w.get() == &window; });
  if (it != owned_.end()) {
    graveyard_.push_back(std::move(*it));
    owned_.erase(it);
  }
  MarkScreenDirty();
}

void TApplication::EnabledChanged(TWindow& window) {
  if (!window.enabled_ && captured_ != nullptr && TopLevel(*captured_) == &window) {
    captured_->SetPressed(false);
    captured_ = nullptr;
  }
  if (!window.enabled_ && drag_.window == &window) drag_ = {};
  MarkScreenDirty();
}

void TApplication::CollectGarbage() {
  if (dispatchDepth_ > 0 || !dialogs_.empty()) return;
  graveyard_.clear();
}

bool TApplication::SendMessage(TWindow& target, const Message& message) {
  if (!target.IsCreated()) return false;
  switch (message.number) {
    case kMsgCommand:
      return SendCommand(target, message.id);
    case kMsgControl:
      if (target.Dispatch(HandlerKind::Control, message.id, message)) return true;
      if (auto* d = dynamic_cast<TDialog*>(&target)) {
        d->EndDialog(message.id);
        return true;
      }
      return false;
    case kMsgClose:
      if (target.Dispatch(HandlerKind::Message, kMsgClose, message)) return true;
      if (auto* d = dynamic_cast<TDialog*>(&target)) {
        d->EndDialog(kIdCancel);
      } else {
        target.CloseWindow();
      }
      return true;
    case kMsgPaint:
      if (!target.invalid_.Empty()) PaintWindow(target);
      return true;
    default:
      return target.Dispatch(HandlerKind::Message, message.number, message);
  }
}

void TApplication::PostMessage(TWindow& target, const Message& message) {
  queue_.emplace_back(&target, message);
}

bool TApplication::SendCommand(TWindow& target, int command) {
  Message m = Message::Command(command);
  bool targetSeen = false;
  TWindow* start = focus_ != nullptr ? TopLevel(*focus_) : nullptr;
  for (TWindow* w = start; w != nullptr; w = w->parent_) {
    if (w == &target) targetSeen = true;
    if (w->IsCreated() && w->Dispatch(HandlerKind::Command, command, m)) return true;
  }
  if (!targetSeen) {
    for (TWindow* w = &target; w != nullptr; w = w->parent_)
      if (w->IsCreated() && w->Dispatch(HandlerKind::Command, command, m)) return true;
  }
  return false;
}

bool TApplication::HandleOneMessage() {
  if (queue_.empty()) return false;
  auto [target, message] = queue_.front();
  queue_.pop_front();
  SendMessage(*target, message);
  return true;
}

bool TApplication::PaintOne() {
  for (TWindow* w : zOrder_) {
    if (IsHidden(*w)) continue;
    if (!w->invalid_.Empty()) {
      PaintWindow(*w);
      return true;
    }
    for (const auto& b : w->buttons_) {
      if (b->IsCreated() && !b->invalid_.Empty()) {
        PaintWindow(*b);
        return true;
      }
    }
  }
  return false;
}

void TApplication::PaintWindow(TWindow& w) {
  bool child = (w.style_ & kStyleChild) != 0;
  if (!child) RefreshFrame(w);
  Rect invalid = w.invalid_;
  bool erase = w.eraseInvalid_;
  w.invalid_ = {};
  w.eraseInvalid_ = false;
  Rect area = child ? Rect{0, 0, w.pixels_.Width(), w.pixels_.Height()} : LayoutOf(w).client;
  DeviceContext dc(w.pixels_, area, SystemFont());
  if (erase) dc.FillRect(invalid, w.background_);
  dc.IntersectClip(invalid);
  ++dispatchDepth_;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{dispatchDepth_};
  w.Paint(dc, invalid);
  MarkScreenDirty();
}

void TApplication::RefreshFrame(TWindow& w) {
  unsigned revision = w.menu_.Revision();
  if (!w.frameDirty_ && w.menuRevision_ == revision) return;
  w.frameDirty_ = false;
  w.menuRevision_ = revision;
  DrawFrame(w.pixels_, LayoutOf(w), w.style_, w.caption_, w.GetMenu(), &w == active_, SystemFont());
  MarkScreenDirty();
}

void TApplication::ComposeIfNeeded() {
  for (TWindow* w : zOrder_) RefreshFrame(*w);
  if (!screenDirty_) return;
  screenDirty_ = false;
  presentNeeded_ = true;
  std::fill(screen_.Pixels().begin(), screen_.Pixels().end(), desktop_);
  Rect all{0, 0, kScreenWidth, kScreenHeight};
  int slot = 0;
  for (TWindow* w : zOrder_) {
    if (w->minimized_) DrawIcon(*w, slot++);
    if (IsHidden(*w)) continue;
    Rect r = w->WindowRect();
    CopyClipped(screen_, w->pixels_, {r.left, r.top}, all);
    Rect client = w->ClientScreenRect();
    for (const auto& b : w->buttons_) {
      if (!b->IsCreated() || !(b->style_ & kStyleVisible)) continue;
      Rect br = b->WindowRect();
      CopyClipped(screen_, b->pixels_, {br.left, br.top}, client);
    }
  }
  menus_->Draw(screen_);
}

Rect TApplication::IconSlot(int slot) const {
  int x = 8 + slot * kIconSlotWidth;
  return {x, kIconTop, x + kIconSlotWidth, kScreenHeight - 4};
}

void TApplication::DrawIcon(TWindow& w, int slot) {
  Rect r = IconSlot(slot);
  DeviceContext dc(screen_, {0, 0, kScreenWidth, kScreenHeight}, SystemFont());
  int x = r.left + (r.Width() - kIconSize) / 2;
  if (const Bitmap* icon = FindBitmap(iconName_)) {
    dc.CopyBitmap(x, r.top, *icon);
  } else {
    dc.FillRect({x, r.top, x + kIconSize, r.top + kIconSize}, kColorBlack);
    dc.FillRect({x + 1, r.top + 1, x + kIconSize - 1, r.top + kIconSize - 1}, kColorWhite);
  }
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  dc.SetTextColor(kColorWhite);
  // Centred under the icon, but kept on the screen: a long title next to the
  // screen's edge would otherwise lose its first letters.
  int tw = SystemFont().TextWidth(w.caption_);
  int tx = std::max(2, std::min(r.left + (r.Width() - tw) / 2, kScreenWidth - 2 - tw));
  dc.TextOut(tx, r.top + kIconSize + 2, w.caption_);
}

int TApplication::RunModal(TDialog& dialog) {
  if (backend_ == nullptr) throw std::logic_error("a modal dialog needs a started application");
  TWindow* owner = dialog.Parent();
  Create(dialog);
  zOrder_.push_back(&dialog);
  dialogs_.push_back(&dialog);
  if (owner != nullptr) owner->EnableWindow(false);
  Activate(&dialog);
  for (const auto& b : dialog.buttons_) {
    SetFocus(b.get());
    break;
  }
  while (!dialog.ended_ && dialog.IsCreated()) {
    PumpPending();
    if (dialog.ended_ || !dialog.IsCreated()) break;
    DeliverInput(backend_->WaitEvent());
  }
  if (owner != nullptr && owner->IsCreated()) owner->EnableWindow(true);
  DestroyWindow(dialog);
  std::erase(dialogs_, &dialog);
  if (owner != nullptr && TakesInput(*owner)) {
    Activate(owner);
  } else {
    ActivateTopmost();
  }
  return dialog.result_;
}

void TApplication::DeliverInput(const InputEvent& event) {
  Point p{std::clamp(event.position.x, 0, kScreenWidth - 1),
          std::clamp(event.position.y, 0, kScreenHeight - 1)};
  switch (event.type) {
    case InputEvent::Type::MouseMove:
      MouseMove(p);
      break;
    case InputEvent::Type::MousePress:
      mouseDown_ = true;
      MousePress(p);
      break;
    case InputEvent::Type::MouseRelease:
      mouseDown_ = false;
      MouseRelease(p);
      break;
    case InputEvent::Type::Key:
      KeyDown(event);
      break;
    case InputEvent::Type::Quit:
      if (mainWindow_ != nullptr) SendMessage(*mainWindow_, Message{kMsgClose});
      break;
  }
}

TButton* TApplication::ButtonAt(TWindow& window, Point client) const {
  for (auto it = window.buttons_.rbegin(); it != window.buttons_.rend(); ++it) {
    TButton& b = **it;
    if (b.IsCreated() && (b.style_ & kStyleVisible) && b.OwnerRect().Contains(client)) return &b;
  }
  return nullptr;
}

void TApplication::ApplyChoice(const std::optional<MenuChoice>& choice) {
  MarkScreenDirty();
  if (!choice) return;
  if (choice->system) {
    SystemCommand(*choice->window, choice->command);
  } else {
    PostMessage(*choice->window, Message::Command(choice->command));
  }
}

std::vector<Rect> TApplication::ScreenTitles(const TWindow& window) const {
  Rect r = window.WindowRect();
  Rect bar = LayoutOf(window).menuBar.Offset(r.left, r.top);
  return LayoutMenuBar(*window.GetMenu(), bar, SystemFont());
}

void TApplication::MousePress(Point p) {
  if (menus_->IsOpen()) {
    ApplyChoice(menus_->Press(p));
    return;
  }
  int slot = 0;
  for (TWindow* w : zOrder_) {
    if (!w->minimized_) continue;
    if (IconSlot(slot++).Contains(p)) {
      Minimize(*w, false);
      return;
    }
  }
  TWindow* w = WindowAt(p);
  if (w == nullptr || !TakesInput(*w)) return;
  Activate(w);
  Rect r = w->WindowRect();
  Point local{p.x - r.left, p.y - r.top};
  FrameLayout f = LayoutOf(*w);
  switch (HitTestFrame(f, r.Width(), r.Height(), local)) {
    case FrameHit::Caption:
      drag_ = {w, local};
      break;
    case FrameHit::SysMenuBox:
      OpenSystemMenu(*w, false);
      break;
    case FrameHit::MinimizeBox:
      Minimize(*w, true);
      break;
    case FrameHit::MenuBar: {
      std::vector<Rect> titles = ScreenTitles(*w);
      for (std::size_t i = 0; i < titles.size(); ++i) {
        if (titles[i].Contains(p)) {
          menus_->OpenBar(*w, *w->GetMenu(), titles, static_cast<int>(i));
          MarkScreenDirty();
          break;
        }
      }
      break;
    }
    case FrameHit::Client: {
      Point client = w->ScreenToClient(p);
      TButton* b = ButtonAt(*w, client);
      if (b != nullptr) {
        if (!b->IsEnabled()) break;
        SetFocus(b);
        captured_ = b;
        b->SetPressed(true);
      } else {
        PostMessage(*w, Message::Mouse(kMsgLButtonDown, client));
      }
      break;
    }
    case FrameHit::Frame:
    case FrameHit::Outside:
      break;
  }
}

void TApplication::MouseMove(Point p) {
  if (menus_->IsOpen()) {
    ApplyChoice(menus_->Move(p, mouseDown_));
    return;
  }
  if (drag_.window != nullptr) {
    MoveWindowTo(*drag_.window, {p.x - drag_.grab.x, p.y - drag_.grab.y});
    return;
  }
  if (captured_ != nullptr) {
    captured_->SetPressed(captured_->WindowRect().Contains(p));
    return;
  }
  TWindow* w = WindowAt(p);
  if (w != nullptr && TakesInput(*w) && w->ClientScreenRect().Contains(p)) {
    PostMessage(*w, Message::Mouse(kMsgMouseMove, w->ScreenToClient(p)));
  }
}

void TApplication::MouseRelease(Point p) {
  if (menus_->IsOpen()) {
    ApplyChoice(menus_->Release(p));
    return;
  }
  if (drag_.window != nullptr) {
    drag_ = {};
    return;
  }
  if (captured_ != nullptr) {
    TButton* b = captured_;
    captured_ = nullptr;
    bool inside = b->WindowRect().Contains(p);
    b->SetPressed(false);
    if (inside) Click(*b);
    return;
  }
  TWindow* w = WindowAt(p);
  if (w != nullptr && TakesInput(*w) && w->ClientScreenRect().Contains(p)) {
    PostMessage(*w, Message::Mouse(kMsgLButtonUp, w->ScreenToClient(p)));
  }
}

void TApplication::Click(TButton& button) {
  if (button.IsCreated() && button.Parent() != nullptr)
    SendMessage(*button.Parent(), Message::Control(button.Id()));
}

void TApplication::KeyDown(const InputEvent& e) {
  if (menus_->IsOpen()) {
    ApplyChoice(menus_->Key(e));
    return;
  }
  TWindow* top = active_;
  if (top == nullptr || !TakesInput(*top)) return;
  if (e.key == Key::F4 && e.alt) {
    CloseByUser(*top);
    return;
  }
  if (e.key == Key::F10 || e.key == Key::Alt) {
    if (top->GetMenu() != nullptr) {
      menus_->SelectTitle(*top, *top->GetMenu(), ScreenTitles(*top), 0);
      MarkScreenDirty();
    } else if (top->style_ & kStyleSysMenu) {
      OpenSystemMenu(*top, true);
    }
    return;
  }
  if (e.key == Key::Tab) {
    MoveFocus(*top, e.shift);
    return;
  }
  auto* focused = dynamic_cast<TButton*>(focus_);
  if ((e.key == Key::Space || e.key == Key::Return) && focused != nullptr && focused->IsEnabled()) {
    Click(*focused);
    return;
  }
  if (auto* dialog = dynamic_cast<TDialog*>(top)) {
    if (e.key == Key::Return) {
      TButton* ok = dialog->FindButton(kIdOk);
      if (ok != nullptr) {
        Click(*ok);
      } else {
        dialog->EndDialog(kIdOk);
      }
      return;
    }
    if (e.key == Key::Escape) {
      SendMessage(*dialog, Message::Control(kIdCancel));
      return;
    }
  }
  Message m{kMsgKeyDown};
  m.key = e.key;
  m.character = e.character;
  m.shift = e.shift;
  m.alt = e.alt;
  PostMessage(*top, m);
}

void TApplication::MoveFocus(TWindow& owner, bool backwards) {
  std::vector<TButton*> stops;
  for (const auto& b : owner.buttons_)
    if (b->IsCreated() && b->IsEnabled() && (b->style_ & kStyleVisible)) stops.push_back(b.get());
  if (stops.empty()) return;
  int n = static_cast<int>(stops.size());
  auto it = std::find(stops.begin(), stops.end(), focus_);
  int next;
  if (it == stops.end()) {
    next = backwards ? n - 1 : 0;
  } else {
    int i = static_cast<int>(it - stops.begin());
    next = backwards ? (i + n - 1) % n : (i + 1) % n;
  }
  SetFocus(stops[static_cast<std::size_t>(next)]);
}

void TApplication::CloseByUser(TWindow& window) {
  if (!(window.style_ & kStyleSysMenu)) return;
  SendMessage(window, Message{kMsgClose});
}

void TApplication::Minimize(TWindow& window, bool minimized) {
  if (window.minimized_ == minimized) return;
  if (minimized && !(window.style_ & kStyleMinimizeBox)) return;
  window.minimized_ = minimized;
  if (minimized) {
    if (active_ != nullptr && IsHidden(*active_)) ActivateTopmost();
  } else {
    Activate(&window);
  }
  MarkScreenDirty();
}

void TApplication::OpenSystemMenu(TWindow& window, bool keyboard) {
  auto item = [](int id, const char* text, bool enabled) { return MenuItem{id, text, enabled, false, {}}; };
  MenuItem separator{0, "", true, true, {}};
  std::vector<MenuItem> items;
  if (window.style_ & kStyleModalFrame) {
    items = {item(kSysMove, "&Move", false), item(kSysClose, "&Close\tAlt+F4", true)};
  } else {
    bool canMinimize = (window.style_ & kStyleMinimizeBox) && !window.minimized_;
    items = {item(kSysRestore, "&Restore", window.minimized_),
             item(kSysMove, "&Move", false),
             item(kSysSize, "&Size", false),
             item(kSysMinimize, "Mi&nimize", canMinimize),
             item(kSysMaximize, "Ma&ximize", false),
             separator,
             item(kSysClose, "&Close\tAlt+F4", true),
             separator,
             item(kSysSwitch, "S&witch To...\tCtrl+Esc", false)};
  }
  Rect r = window.WindowRect();
  FrameLayout f = LayoutOf(window);
  menus_->OpenSystem(window, std::move(items), f.sysMenuBox.Offset(r.left, r.top), keyboard);
  MarkScreenDirty();
}

void TApplication::SystemCommand(TWindow& window, int command) {
  switch (command) {
    case kSysClose:
      CloseByUser(window);
      break;
    case kSysMinimize:
      Minimize(window, true);
      break;
    case kSysRestore:
      Minimize(window, false);
      break;
    default:
      break;
  }
}

std::vector<WindowInfo> TApplication::Windows() const {
  std::vector<WindowInfo> out;
  for (TWindow* w : zOrder_) {
    if (dynamic_cast<TDialog*>(w) != nullptr) continue;
    WindowInfo info;
    info.caption = w->caption_;
    info.type = w->TypeName();
    info.rect = w->WindowRect();
    info.client = w->ClientScreenRect();
    info.active = w == active_;
    info.enabled = w->enabled_;
    info.minimized = w->minimized_;
    for (const auto& b : w->buttons_) {
      if (b->IsCreated()) info.buttons.push_back({b->Id(), b->Text(), b->OwnerRect(), focus_ == b.get()});
    }
    if (const Menu* m = w->GetMenu()) info.menu = m->Popups();
    out.push_back(std::move(info));
  }
  return out;
}

TDialog* TApplication::CurrentDialog() const {
  for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it)
    if ((*it)->IsCreated()) return *it;
  return nullptr;
}

std::optional<DialogInfo> TApplication::OpenDialog() const {
  TDialog* d = CurrentDialog();
  if (d == nullptr) return std::nullopt;
  return DialogInfo{d->Caption(), d->Texts(), d->WindowRect()};
}

const Bitmap& TApplication::Screen() {
  ComposeIfNeeded();
  return screen_;
}

Bitmap TApplication::ClientPixels(const TWindow& window) {
  if (!(window.style_ & kStyleChild)) RefreshFrame(const_cast<TWindow&>(window));
  Rect c = LayoutOf(window).client;
  Bitmap out(c.Width(), c.Height());
  CopyClipped(out, window.pixels_, {-c.left, -c.top}, {0, 0, c.Width(), c.Height()});
  for (const auto& b : window.buttons_) {
    if (!b->IsCreated() || !(b->style_ & kStyleVisible)) continue;
    CopyClipped(out, b->pixels_, {b->OwnerRect().left, b->OwnerRect().top}, {0, 0, c.Width(), c.Height()});
  }
  return out;
}

bool TApplication::MenuOpen() const {
  return menus_->IsOpen();
}

std::optional<Rect> TApplication::MenuBarItemRect(const TWindow& window, int popup) const {
  if (window.GetMenu() == nullptr) return std::nullopt;
  std::vector<Rect> titles = ScreenTitles(window);
  if (popup < 0 || popup >= static_cast<int>(titles.size())) return std::nullopt;
  return titles[static_cast<std::size_t>(popup)];
}

std::optional<Rect> TApplication::MenuItemRect(const TWindow& window, int popup,
                                               const std::vector<int>& path) const {
  std::optional<Rect> title = MenuBarItemRect(window, popup);
  if (!title || path.empty()) return std::nullopt;
  const std::vector<MenuItem>* items = &window.GetMenu()->Popups()[static_cast<std::size_t>(popup)].items;
  PopupLayout layout =
      LayoutPopup(*items, {title->left, title->bottom}, SystemFont(), kScreenWidth, kScreenHeight);
  for (std::size_t k = 0; k < path.size(); ++k) {
    int i = path[k];
    if (i < 0 || i >= static_cast<int>(items->size())) return std::nullopt;
    if (k + 1 == path.size()) return layout.itemRects[static_cast<std::size_t>(i)];
    const MenuItem& item = (*items)[static_cast<std::size_t>(i)];
    layout = LayoutSubPopup(item.items, layout, i, SystemFont(), kScreenWidth, kScreenHeight);
    items = &item.items;
  }
  return std::nullopt;
}

void TApplication::RegisterBitmap(std::string name, Bitmap bitmap) {
  bitmaps_[Upper(name)] = std::move(bitmap);
  MarkScreenDirty();
}

const Bitmap* TApplication::FindBitmap(std::string_view name) const {
  auto it = bitmaps_.find(Upper(name));
  return it == bitmaps_.end() ? nullptr : &it->second;
}

void TApplication::SetDesktopColor(Rgb color) {
  desktop_ = color;
  MarkScreenDirty();
}

const Font& TApplication::SystemFont() const {
  return Font::System();
}
