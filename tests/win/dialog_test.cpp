/*
 * Runs modal dialogs over the main window and checks their place, their texts, the ways they end
 * and what the owner may do meanwhile. Execute blocks until the dialog ends, so RunDialog installs
 * an idle handler that acts as the user from inside the loop: it injects events and reads the open
 * dialog. What a test wants to check afterwards is copied into locals during a turn, because the
 * dialog is gone once Execute returns. The WrapText tests at the end need no window, only the
 * system font's widths.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/gfx/font.h"
#include "win/win_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Positions and sizes are in template units, which come out as two pixels each: x 74 becomes 148
// and width 164 becomes 328 in the placement test.
DialogTemplate HelpTemplate() {
  DialogTemplate t;
  t.name = "DIALOG_T";
  t.caption = "Test Help";
  t.x = 74;
  t.y = 14;
  t.width = 164;
  t.height = 43;
  using Kind = DialogItemResource::Kind;
  t.items = {
      {Kind::LeftText, -1, 6, 3, 157, 18,
       "Analyze how many Times Numbers were drawn during Indicated Number of Draws."},
      {Kind::Button, kIdOk, 62, 22, 40, 18, "OK"},
  };
  return t;
}

// Runs a dialog over the main window; `during` runs inside its loop each time
// it waits for input (the user's turn) until it returns false.
class DialogTest : public WinTest {
 protected:
  // Stands clear of the dialog, whose frame ends at screen y 138, so a click on it is aimed at the
  // owner alone.
  void PrepareMain(OuterWindow& main) override { main.AddButton(5, "Five", 10, 300, 100, 30); }

  int RunDialog(std::function<bool(int turn)> during) {
    int turn = 0;
    backend.SetIdleHandler([&] { return during(turn++); });
    TDialog dialog(mainWindow, HelpTemplate());
    int result = dialog.Execute();
    // The handler refers to locals of this call, so it has to be removed before they go out of
    // scope.
    backend.SetIdleHandler(nullptr);
    return result;
  }

  // One input event delivered by the dialog's loop.
  bool Give(const InputEvent& e) {
    backend.Inject(e);
    // The result is always true, so a turn can end with "return Give(...)" and keep the loop
    // going.
    return true;
  }
  bool GiveClick(Point p) {
    backend.Inject(InputEvent::Mouse(InputEvent::Type::MousePress, p));
    backend.Inject(InputEvent::Mouse(InputEvent::Type::MouseRelease, p));
    return true;
  }
};

TEST_F(DialogTest, ItStandsRelativeToTheOwnersClientAreaWithItsCaptionAndTexts) {
  std::optional<DialogInfo> info;
  std::vector<WindowInfo> windows;
  RunDialog([&](int) {
    info = app.OpenDialog();
    windows = app.Windows();
    return Give(InputEvent::KeyPress(Key::Return));
  });
  ASSERT_TRUE(info);
  EXPECT_EQ(info->caption, "Test Help");
  EXPECT_THAT(info->texts,
              ElementsAre("Analyze how many Times Numbers were drawn during Indicated Number of Draws."));
  // The client area at (2x, 2y) of the owner's client area (at (1,20): a
  // caption, no menu), inside a 4-pixel modal frame with the caption above it.
  EXPECT_EQ(info->rect, (Rect{1 + 148 - 4, 20 + 28 - 4 - 19, 1 + 148 + 328 + 4, 20 + 28 + 86 + 4}));
  ASSERT_EQ(windows.size(), 1u);  // the dialog is not one of the windows
  EXPECT_FALSE(windows[0].enabled);
  EXPECT_FALSE(windows[0].active);
  EXPECT_FALSE(app.OpenDialog());  // gone after it ends
  EXPECT_TRUE(app.Windows()[0].enabled);
  EXPECT_TRUE(app.Windows()[0].active);
}

TEST_F(DialogTest, AnOwnerDraggedOffTheScreenStillShowsItWhole) {
  const Rect screen{0, 0, 640, 480};
  // Each drag keeps the grabbed point of the caption on the screen.
  for (const Point grab : {Point{5, 475}, Point{635, 5}, Point{0, 0}}) {
    SCOPED_TRACE(std::to_string(grab.x) + "," + std::to_string(grab.y));
    const Rect before = mainWindow->WindowRect();
    // The caption is held 300 right and 10 below the window's corner. The first drag, to (5, 475),
    // therefore puts the corner at (-295, 465), where a dialog placed only relative to its owner
    // would be off the screen.
    const Point from{before.left + 300, before.top + 10};
    backend.Inject(InputEvent::Mouse(InputEvent::Type::MousePress, from));
    backend.Inject(InputEvent::Mouse(InputEvent::Type::MouseMove, grab));
    backend.Inject(InputEvent::Mouse(InputEvent::Type::MouseRelease, grab));
    app.PumpPending();
    std::optional<DialogInfo> info;
    RunDialog([&](int) {
      info = app.OpenDialog();
      return Give(InputEvent::KeyPress(Key::Escape));
    });
    ASSERT_TRUE(info);
    // Clipping to the screen leaves the rectangle unchanged only if the whole of it was inside.
    EXPECT_EQ(info->rect.Intersect(screen), info->rect);
  }
}

// Its system menu's Move (the first item) moves it from the keyboard.
TEST_F(DialogTest, ItsSystemMenuMovesItWithTheKeyboard) {
  std::vector<Rect> rects;
  RunDialog([&](int turn) {
    rects.push_back(app.OpenDialog()->rect);
    if (turn == 0) {
      // Alt opens the menu with Move selected and Return starts it. Each arrow then shifts the
      // dialog by 8 pixels, and the last Return keeps the place. All five keys are queued in one
      // turn, so the next turn records the finished move.
      Give(InputEvent::KeyPress(Key::Alt));
      Give(InputEvent::KeyPress(Key::Return));
      Give(InputEvent::KeyPress(Key::Right));
      Give(InputEvent::KeyPress(Key::Down));
      return Give(InputEvent::KeyPress(Key::Return));
    }
    // Any turn after the second returns false, which ends the loop instead of hanging, and the
    // size check below then fails.
    return turn == 1 && Give(InputEvent::KeyPress(Key::Escape));
  });
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[1], rects[0].Offset(8, 8));
}

TEST_F(DialogTest, OkReturnEscapeAndClosingAllEndIt) {
  struct Case {
    const char* name;
    // Runs inside the dialog's loop, since some cases look up the dialog that is open at that
    // moment.
    std::function<void()> act;
    int result;
  };
  const Case cases[] = {
      {"OK button", [this] { GiveClick(Centre(app.CurrentDialog()->FindButton(kIdOk)->WindowRect())); },
       kIdOk},
      {"Return", [this] { Give(InputEvent::KeyPress(Key::Return)); }, kIdOk},
      {"Space on the focused OK", [this] { Give(InputEvent::KeyPress(Key::Space)); }, kIdOk},
      {"Escape", [this] { Give(InputEvent::KeyPress(Key::Escape)); }, kIdCancel},
      {"Alt+F4", [this] { Give(InputEvent::KeyPress(Key::F4, false, true)); }, kIdCancel},
      {"Close in the system menu",
       [this] {
         Rect r = app.CurrentDialog()->WindowRect();
         GiveClick({r.left + 8, r.top + 10});  // the system-menu box
         // Opened by a click, the menu has nothing selected: the first Down goes to Move, the
         // second to Close.
         Give(InputEvent::KeyPress(Key::Down));
         Give(InputEvent::KeyPress(Key::Down));
         Give(InputEvent::KeyPress(Key::Return));
       },
       kIdCancel},
  };
  for (const Case& c : cases) {
    int turns = 0;
    int result = RunDialog([&](int turn) {
      turns = turn + 1;
      if (turn > 0) return false;  // a second turn means it did not end
      c.act();
      return true;
    });
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(turns, 1) << c.name;
    // A quit request gives kIdCancel as well, so this shows that the dialog ended by its own input
    // and not because the program was closing.
    EXPECT_TRUE(app.Running()) << c.name;
  }
}

TEST_F(DialogTest, TheOwnerTakesNoInputMeanwhile) {
  Point five = Centre(mainWindow->FindButton(5)->WindowRect());
  RunDialog([&](int turn) {
    if (turn == 0) return GiveClick(five);
    // Checked on the second turn, when the loop has already dealt with the click on the owner's
    // button.
    EXPECT_EQ(app.ActiveWindow(), app.CurrentDialog());
    EXPECT_FALSE(mainWindow->FindButton(5)->HasFocus());
    return Give(InputEvent::KeyPress(Key::Escape));
  });
  EXPECT_THAT(log, IsEmpty());
  // The same point works once the dialog has ended, so the empty log above was not due to a click
  // that missed.
  Click(five);
  EXPECT_THAT(log, ElementsAre("Main: control 5"));
}

TEST_F(DialogTest, TheDialogEndsWhenTheMainWindowIsClosedMeanwhile) {
  int result = RunDialog([&](int) { return false; });  // no more input: a quit request
  EXPECT_EQ(result, kIdCancel);
  EXPECT_FALSE(app.Running());
}

TEST_F(DialogTest, AMessageBoxShowsItsTextAndEndsWithOk) {
  std::optional<DialogInfo> info;
  // MessageBox creates and runs its own dialog, so the handler is set directly instead of through
  // RunDialog.
  backend.SetIdleHandler([&] {
    info = app.OpenDialog();
    backend.Inject(InputEvent::KeyPress(Key::Return));
    return true;
  });
  EXPECT_EQ(MessageBox(*mainWindow, "Error", "The file x.csv could not be read."), kIdOk);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->caption, "Error");
  EXPECT_THAT(info->texts, ElementsAre("The file x.csv could not be read."));
  Rect client = mainWindow->ClientScreenRect();
  EXPECT_NEAR((info->rect.left + info->rect.right) / 2, (client.left + client.right) / 2, 3);
}

TEST(WrapTextTest, BreaksAtBlanksWithinTheWidth) {
  const Font& font = Font::System();
  std::string text = "Analyze how many Times Numbers were drawn during Indicated Number of Draws.";
  std::vector<std::string> lines = WrapText(text, 314);
  // The check at the end reads lines[1], so there must be at least two lines.
  ASSERT_GE(lines.size(), 2u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(font.TextWidth(line), 314) << line;
    EXPECT_NE(line.front(), ' ');
    joined += (joined.empty() ? "" : " ") + line;
  }
  // Rejoining with single blanks gives the text back: no word is lost, and the blank at each break
  // belongs to neither line.
  EXPECT_EQ(joined, text);
  // The first line took as many words as fit.
  std::string next = lines[0] + " " + lines[1].substr(0, lines[1].find(' '));
  EXPECT_GT(font.TextWidth(next), 314);
}

TEST(WrapTextTest, ALongWordStandsAloneAndNewlinesBreak) {
  // A word wider than the limit is neither cut nor dropped; its neighbours go on lines of their
  // own.
  EXPECT_THAT(WrapText("a Supercalifragilistic b", 30), ElementsAre("a", "Supercalifragilistic", "b"));
  EXPECT_THAT(WrapText("one\ntwo", 500), ElementsAre("one", "two"));
  // Empty text still gives one line, an empty one.
  EXPECT_THAT(WrapText("", 100), ElementsAre(""));
}

}  // namespace
