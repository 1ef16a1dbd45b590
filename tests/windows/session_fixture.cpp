/*
 * Runs the program inside a test on the headless backend: the constructor prepares a data folder
 * and starts the application, and the input methods send a message to the active window and then
 * handle everything pending, so a test can check the result at once.
 */
#include "session_fixture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

void PrintTo(View view, std::ostream* out) {
  *out << "View " << static_cast<int>(view);
}

std::string MakeTempDir() {
  // mkdtemp replaces the X's in place, so the string afterwards holds the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "cash5-ui-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
  return pattern;
}

void RemoveTree(const std::string& path) {
  std::error_code ignored;
  // Restores the owner's rights first, since a folder without write permission could not be
  // emptied.
  std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ignored);
  std::filesystem::remove_all(path, ignored);
}

Session::Session(std::string dataDir) : dataDir_(std::move(dataDir)) {
  if (dataDir_.empty()) {
    // The data folder sits one level inside the temporary one, which is why the destructor removes
    // its parent.
    dataDir_ = MakeTempDir() + "/data";
    ownsDataDir_ = true;
  }
  app_ = std::make_unique<TLottoApp>(DataFolder{dataDir_, ""});
  // Attached before Start, so drawing done at startup is logged too.
  app_->State().drawLog = &log_;
  EXPECT_TRUE(app_->Start(backend_));
}

Session::~Session() {
  // The application goes first, so it is no longer there when its folder is removed.
  app_.reset();
  if (ownsDataDir_) RemoveTree(std::filesystem::path(dataDir_).parent_path().string());
}

TWindow& Session::Active() {
  TWindow* window = app_->ActiveWindow();
  EXPECT_NE(window, nullptr);
  return *window;
}

TWindow& Session::Main() {
  return *app_->MainWindow();
}

void Session::Button(int id) {
  app_->SendMessage(Active(), Message::Control(id));
  Pump();
}

void Session::Command(int command) {
  app_->SendCommand(Active(), command);
  Pump();
}

void Session::LeftButtonDown(int x, int y) {
  app_->SendMessage(Active(), Message::Mouse(kMsgLButtonDown, {x, y}));
  Pump();
}
