#include "data/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "data/temp_folder_fixture.h"

namespace {

TEST(InstanceLock, SecondAcquisitionSeesItTakenUntilReleased) {
  TempFolder temp;
  const DataFolder folder{temp.File("data/tesk-cash5"), ""};
  {
    InstanceLock first = InstanceLock::Acquire(folder);
    ASSERT_EQ(first.GetState(), InstanceLock::State::kHeld) << first.Error();
    EXPECT_TRUE(std::filesystem::exists(folder.File(kLockFile)));  // the folder was created

    const InstanceLock second = InstanceLock::Acquire(folder);
    EXPECT_EQ(second.GetState(), InstanceLock::State::kTakenByOther);
    EXPECT_NE(second.Error().find("another instance"), std::string::npos);

    // Another process sees it taken too.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const InstanceLock other = InstanceLock::Acquire(folder);
      ::_exit(other.GetState() == InstanceLock::State::kTakenByOther ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Moving the lock keeps it held.
    InstanceLock moved = std::move(first);
    EXPECT_EQ(moved.GetState(), InstanceLock::State::kHeld);
    EXPECT_EQ(InstanceLock::Acquire(folder).GetState(), InstanceLock::State::kTakenByOther);
  }
  EXPECT_EQ(InstanceLock::Acquire(folder).GetState(), InstanceLock::State::kHeld);
}

TEST(InstanceLock, UnavailableWithoutAUsableFolder) {
  const InstanceLock none = InstanceLock::Acquire(DataFolderFor(nullptr, ""));
  EXPECT_EQ(none.GetState(), InstanceLock::State::kUnavailable);
  EXPECT_NE(none.Error().find("HOME"), std::string::npos);

  TempFolder temp;
  WriteText(temp.File("file"), "x");
  const InstanceLock blocked = InstanceLock::Acquire(DataFolder{temp.File("file/tesk-cash5"), ""});
  EXPECT_EQ(blocked.GetState(), InstanceLock::State::kUnavailable);
  EXPECT_NE(blocked.Error().find(temp.File("file/tesk-cash5")), std::string::npos) << blocked.Error();
}

TEST(DataFolderFor, EnvironmentRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* path;
  };
  const Case cases[] = {
      {"/x/data", "/home/u", "/x/data/tesk-cash5"},
      {nullptr, "/home/u", "/home/u/.local/share/tesk-cash5"},
      {"", "/home/u", "/home/u/.local/share/tesk-cash5"},
      {"relative/data", "/home/u", "/home/u/.local/share/tesk-cash5"},
      {"/x/data", nullptr, "/x/data/tesk-cash5"},
      {nullptr, nullptr, ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const DataFolder folder = DataFolderFor(c.xdg, c.home);
    EXPECT_EQ(folder.path, c.path);
    EXPECT_EQ(folder.Available(), folder.error.empty());
  }
  EXPECT_EQ(DataFolderFor("/x", nullptr).File("draws.csv"), "/x/tesk-cash5/draws.csv");
}

}  // namespace
