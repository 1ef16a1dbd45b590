/*
 * Checks which system menu commands a window offers, and which of them are enabled, for several
 * styles and for the minimized state. Each test builds a bare TWindow without an application or
 * backend and passes it to SystemMenuItems, so the result rests on the window alone.
 */
#include "platform/win/system_menu.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/win/window.h"

namespace {

using Entry = std::pair<int, bool>;  // command, enabled

// Drops the separators but keeps the order, so the cases below check the sequence of commands too.
std::vector<Entry> Entries(const std::vector<MenuItem>& items) {
  std::vector<Entry> out;
  for (const MenuItem& item : items)
    if (!item.separator) out.emplace_back(item.id, item.enabled);
  return out;
}

TEST(SystemMenuTest, OffersWhatTheWindowCanDoNow) {
  constexpr std::uint32_t kMain = kStylePopup | kStyleCaption | kStyleSysMenu | kStyleMinimizeBox;
  struct Case {
    const char* name;
    std::uint32_t style;
    bool minimized;
    std::vector<Entry> expected;
  };
  // The dialog, with its modal frame, gets only Move and Close. The others list the same seven
  // commands and differ in what is enabled: minimizing turns Restore on and turns Move and
  // Minimize off.
  const Case cases[] = {
      {"dialog",
       kStylePopup | kStyleCaption | kStyleSysMenu | kStyleModalFrame,
       false,
       {{kSysMove, true}, {kSysClose, true}}},
      {"shown",
       kMain,
       false,
       {{kSysRestore, false},
        {kSysMove, true},
        {kSysSize, false},
        {kSysMinimize, true},
        {kSysMaximize, false},
        {kSysClose, true},
        {kSysSwitch, false}}},
      {"minimized",
       kMain,
       true,
       {{kSysRestore, true},
        {kSysMove, false},
        {kSysSize, false},
        {kSysMinimize, false},
        {kSysMaximize, false},
        {kSysClose, true},
        {kSysSwitch, false}}},
      {"no minimize box",
       kStylePopup | kStyleCaption | kStyleSysMenu,
       false,
       {{kSysRestore, false},
        {kSysMove, true},
        {kSysSize, false},
        {kSysMinimize, false},
        {kSysMaximize, false},
        {kSysClose, true},
        {kSysSwitch, false}}},
  };
  for (const Case& c : cases) {
    TWindow w(nullptr, "W");
    w.SetStyle(c.style);
    // Set directly, as no application is running here that could minimize the window.
    w.LayerState().minimized = c.minimized;
    EXPECT_EQ(Entries(SystemMenuItems(w)), c.expected) << c.name;
  }
}

TEST(SystemMenuTest, SeparatorsSetOffCloseInTheFullMenu) {
  TWindow w(nullptr, "W");
  w.SetStyle(kStylePopup | kStyleCaption | kStyleSysMenu);
  std::vector<MenuItem> items = SystemMenuItems(w);
  // Seven commands and two separators. A shorter list must stop the test before it is indexed.
  ASSERT_EQ(items.size(), 9u);
  EXPECT_TRUE(items[5].separator);
  EXPECT_EQ(items[6].id, kSysClose);
  EXPECT_TRUE(items[7].separator);
}

}  // namespace
