#include "support/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/gfx/png.h"

namespace {

std::filesystem::path SourceDir() {
  const char* fromEnv = std::getenv("CASH5_SOURCE_DIR");
  return fromEnv != nullptr && *fromEnv != '\0' ? fromEnv : CASH5_SOURCE_DIR;
}

bool UpdateRequested() {
  const char* update = std::getenv("CASH5_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

std::string Describe(Rgb c) {
  std::ostringstream out;
  out << "(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << ")";
  return out.str();
}

}  // namespace

void ExpectMatchesGolden(const Bitmap& actual, const std::string& relativePath) {
  std::filesystem::path golden = SourceDir() / relativePath;
  if (UpdateRequested()) {
    std::filesystem::create_directories(golden.parent_path());
    WritePng(golden.string(), actual);
    std::cout << "[golden] wrote " << golden << "\n";
    return;
  }

  std::filesystem::path actualPath = std::filesystem::path(CASH5_BINARY_DIR) / "golden-actual" / relativePath;
  auto keepActual = [&] {
    std::filesystem::create_directories(actualPath.parent_path());
    WritePng(actualPath.string(), actual);
  };

  if (!std::filesystem::exists(golden)) {
    keepActual();
    ADD_FAILURE() << "golden image " << golden
                  << " is missing (make it with CASH5_UPDATE_GOLDEN=1); actual image in " << actualPath;
    return;
  }
  Bitmap expected = ReadPng(golden.string());
  if (expected.Width() != actual.Width() || expected.Height() != actual.Height()) {
    keepActual();
    ADD_FAILURE() << "size " << actual.Width() << "x" << actual.Height() << " differs from golden " << golden
                  << " (" << expected.Width() << "x" << expected.Height() << "); actual image in "
                  << actualPath;
    return;
  }
  long differing = 0;
  int firstX = -1, firstY = -1;
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < actual.Width(); ++x) {
      if (actual.Pixel(x, y) == expected.Pixel(x, y)) continue;
      if (differing++ == 0) {
        firstX = x;
        firstY = y;
      }
    }
  }
  if (differing == 0) return;
  keepActual();
  ADD_FAILURE() << differing << " pixels differ from golden " << golden << "; first at (" << firstX << ","
                << firstY << "): actual " << Describe(actual.Pixel(firstX, firstY)) << ", golden "
                << Describe(expected.Pixel(firstX, firstY)) << "; actual image in " << actualPath;
}
