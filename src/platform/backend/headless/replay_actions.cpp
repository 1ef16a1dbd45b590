#include "platform/backend/headless/replay_actions.h"

#include <string>

#include "platform/win/application.h"
#include "platform/win/button.h"

namespace {

Point Centre(const Rect& r) {
  return {r.left + r.Width() / 2, r.top + r.Height() / 2};
}

void Click(HeadlessBackend& backend, Point p) {
  backend.Inject(InputEvent::Mouse(InputEvent::Type::MousePress, p));
  backend.Inject(InputEvent::Mouse(InputEvent::Type::MouseRelease, p));
}

TWindow& ActiveWindow(TApplication& app) {
  TWindow* w = app.ActiveWindow();
  if (w == nullptr) throw ReplayActionError("no window takes input");
  return *w;
}

bool FindPath(const std::vector<MenuItem>& items, int command, std::vector<int>& path) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    path.push_back(static_cast<int>(i));
    if (!items[i].separator && items[i].id == command) return true;
    if (FindPath(items[i].items, command, path)) return true;
    path.pop_back();
  }
  return false;
}

void ChooseFromMenu(TApplication& app, HeadlessBackend& backend, int command) {
  TWindow& w = ActiveWindow(app);
  const Menu* menu = w.GetMenu();
  if (menu == nullptr) throw ReplayActionError("the active window \"" + w.Caption() + "\" has no menu");
  for (std::size_t p = 0; p < menu->Popups().size(); ++p) {
    std::vector<int> path;
    if (!FindPath(menu->Popups()[p].items, command, path)) continue;
    // A menu left open by the keyboard is closed first, as a person would.
    if (app.MenuOpen()) backend.Inject(InputEvent::KeyPress(Key::Alt));
    Click(backend, Centre(*app.MenuBarItemRect(w, static_cast<int>(p))));
    for (std::size_t k = 1; k <= path.size(); ++k) {
      std::vector<int> prefix(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(k));
      Click(backend, Centre(*app.MenuItemRect(w, static_cast<int>(p), prefix)));
    }
    return;
  }
  throw ReplayActionError("the menu of \"" + w.Caption() + "\" has no item " + std::to_string(command));
}

}  // namespace

bool InjectReplayInput(TApplication& app, HeadlessBackend& backend, const ReplayCommand& command) {
  using Kind = ReplayCommand::Kind;
  using Type = InputEvent::Type;
  switch (command.kind) {
    case Kind::Click:
      Click(backend, command.point);
      return true;
    case Kind::Press:
      backend.Inject(InputEvent::Mouse(Type::MousePress, command.point));
      return true;
    case Kind::Release:
      backend.Inject(InputEvent::Mouse(Type::MouseRelease, command.point));
      return true;
    case Kind::Move:
      backend.Inject(InputEvent::Mouse(Type::MouseMove, command.point));
      return true;
    case Kind::ClickClient:
      Click(backend, ActiveWindow(app).ClientToScreen(command.point));
      return true;
    case Kind::Button: {
      TWindow& w = ActiveWindow(app);
      TButton* b = w.FindButton(command.id);
      if (b == nullptr) {
        throw ReplayActionError("the active window \"" + w.Caption() + "\" has no push button " +
                                std::to_string(command.id));
      }
      Click(backend, Centre(b->WindowRect()));
      return true;
    }
    case Kind::Menu:
      ChooseFromMenu(app, backend, command.id);
      return true;
    case Kind::Key:
      backend.Inject(command.key);
      return true;
    case Kind::Snap:
    case Kind::SnapClient:
    case Kind::Log:
    case Kind::State:
      return false;
  }
  return false;
}
