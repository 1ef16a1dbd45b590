#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_ids.h"
#include "platform/win/menu.h"
#include "platform/win/resource.h"
#include "platform/win/window.h"
#include "session_fixture.h"
#include "windows/help_dialogs.h"
#include "windows/resources.h"

namespace {

std::string ReadSource(const std::string& relative) {
  std::ifstream in(std::string(CASH5_SOURCE_DIR) + "/" + relative, std::ios::binary);
  EXPECT_TRUE(in.good()) << relative;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Opens each window of the program in a session of its own, by the buttons
// pressed from the start, and hands it to `visit` with its menu.
void ForEveryWindow(const std::function<void(const TWindow&, const Menu&)>& visit) {
  const std::vector<std::vector<int>> windows = {
      {},
      {Id::kFrequencyAnalyses},
      {Id::kRegressionAnalyses},
      {Id::kConjunctionAnalyses},
      {Id::kOverdueChart},
      {Id::kFrequencyChart},
      {Id::kFrequencyChart, Id::kOpenSecondLevel},
      {Id::kPatterns},
      {Id::kEnterData},
      {Id::kEnterData, Id::kOpenSecondLevel},
      {Id::kArchives},
      {Id::kArchives, Id::kOpenSecondLevel},
      {Id::kSkippingHabit},
      {Id::kRandomGenerator},
  };
  for (const std::vector<int>& buttons : windows) {
    Session session;
    for (int button : buttons) session.Button(button);
    const TWindow& window = session.Active();
    ASSERT_NE(window.GetMenu(), nullptr) << window.Caption();
    visit(window, *window.GetMenu());
  }
}

void CollectCommands(const std::vector<MenuItem>& items, std::vector<int>& commands) {
  for (const MenuItem& item : items) {
    if (item.IsPopup()) {
      CollectCommands(item.items, commands);
    } else if (!item.separator) {
      commands.push_back(item.id);
    }
  }
}

std::vector<int> Commands(const MenuPopup& popup) {
  std::vector<int> commands;
  CollectCommands(popup.items, commands);
  return commands;
}

// A menu's texts and command numbers, whatever items are greyed.
std::string Outline(const std::vector<MenuItem>& items) {
  std::string out;
  for (const MenuItem& item : items)
    out += std::to_string(item.id) + " \"" + item.text + "\" (" + Outline(item.items) + ") ";
  return out;
}

std::string Outline(const Menu& menu) {
  std::string out;
  for (const MenuPopup& popup : menu.Popups())
    out +=
        "\"" + popup.text + "\"" + (popup.rightAligned ? " right" : "") + " [" + Outline(popup.items) + "] ";
  return out;
}

// A command travels from the window that sends it up through its owners.
bool SomeWindowHandles(const TWindow& window, int command) {
  for (const TWindow* w = &window; w != nullptr; w = w->Parent())
    if (w->Handlers().Find(HandlerKind::Command, command) != nullptr) return true;
  return false;
}

TEST(ResourceCommands, EveryMenuCommandHasAHandlerInItsWindowOrAnOwner) {
  ForEveryWindow([](const TWindow& window, const Menu& menu) {
    for (const MenuPopup& popup : menu.Popups()) {
      for (int command : Commands(popup))
        EXPECT_TRUE(SomeWindowHandles(window, command))
            << window.Caption() << " / " << popup.text << ": " << command;
    }
  });
}

// Every menu of the resource file is the menu of some window, and every window
// has one of them: none is loaded under a name the file lacks, none is left over.
TEST(ResourceCommands, EveryMenuOfTheFileIsTheMenuOfAWindow) {
  std::set<std::string> windowMenus;
  ForEveryWindow([&](const TWindow&, const Menu& menu) { windowMenus.insert(Outline(menu)); });
  const std::vector<MenuResource> menus = ParseMenuResources(ReadSource("resources/menus.menu"));
  EXPECT_EQ(windowMenus.size(), menus.size());
  for (const MenuResource& menu : menus)
    EXPECT_EQ(windowMenus.count(Outline(Menu(menu))), 1u) << menu.name << " is no window's menu";
}

// The items of a Help popup, and About, show a dialog template that exists;
// every template of the resource file is shown by one of them.
TEST(ResourceCommands, EveryHelpItemShowsATemplateAndEveryTemplateIsShown) {
  std::vector<std::string> shown;
  ForEveryWindow([&](const TWindow& window, const Menu& menu) {
    std::vector<int> helpCommands;
    for (const MenuPopup& popup : menu.Popups()) {
      if (popup.rightAligned) CollectCommands(popup.items, helpCommands);
    }
    if (menu.IsEnabled(Cm::kAbout).has_value()) helpCommands.push_back(Cm::kAbout);
    EXPECT_FALSE(helpCommands.empty()) << window.Caption();
    for (int command : helpCommands) {
      const std::optional<std::string_view> name = HelpTemplateFor(command);
      ASSERT_TRUE(name.has_value()) << window.Caption() << ": " << command;
      EXPECT_NO_THROW(LoadDialogTemplate(*name)) << window.Caption() << ": " << command;
      shown.emplace_back(*name);
    }
  });
  for (const DialogTemplate& d : ParseDialogResources(ReadSource("resources/dialogs.dlg"))) {
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [&](const std::string& name) { return ResourceNameEquals(name, d.name); }))
        << d.name << " is shown by no menu item";
  }
}

}  // namespace
