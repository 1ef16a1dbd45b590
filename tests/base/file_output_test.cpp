#include "base/file_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("file_output_test." + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// Whatever was there before, the file holds exactly the new bytes, and a
// link to it is written through as an output stream would.
TEST_F(FileOutput, TheFileHoldsExactlyTheNewBytes) {
  const struct {
    const char* name;
    const char* before;  // nullptr: no file yet
    std::string bytes;
  } cases[] = {
      {"new file", nullptr, "fresh"},
      {"longer file cut to length", "a much longer earlier content", "short"},
      {"shorter file grown", "ab", "a longer content"},
      {"emptied", "something", ""},
      {"binary bytes", "x", std::string("\0\x89PNG\r\n", 7)},
  };
  for (const auto& c : cases) {
    const fs::path file = dir_ / "out";
    fs::remove(file);
    if (c.before != nullptr) std::ofstream(file, std::ios::binary) << c.before;
    ASSERT_EQ(WriteFileContents(file.string(), c.bytes), 0) << c.name;
    EXPECT_EQ(Contents(file), c.bytes) << c.name;
  }

  const fs::path target = dir_ / "target";
  const fs::path link = dir_ / "link";
  std::ofstream(target) << "old and long content";
  fs::create_symlink(target, link);
  ASSERT_EQ(WriteFileContents(link.string(), "new"), 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(target), "new");
}

TEST_F(FileOutput, FailuresAreTheirErrno) {
  EXPECT_EQ(WriteFileContents((dir_ / "missing" / "out").string(), "x"), ENOENT);
  EXPECT_EQ(WriteFileContents(dir_.string(), "x"), EISDIR);
  // A device that refuses every byte: the failure of the write is reported.
  if (fs::exists("/dev/full")) {
    EXPECT_EQ(WriteFileContents("/dev/full", "x"), ENOSPC);
  }
  // A device has no length to cut: writing to it succeeds.
  EXPECT_EQ(WriteFileContents("/dev/null", "x"), 0);
}

}  // namespace
