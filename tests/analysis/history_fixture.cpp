#include "history_fixture.h"

#include <gtest/gtest.h>

#include "data/draw_data.h"
#include "data/draw_file.h"

std::vector<DrawNumbers> LoadFixtureHistory(const std::string& fileName) {
  const DrawFileContents contents =
      ReadDrawCsvFile(std::string(CASH5_SOURCE_DIR) + "/tests/analysis/fixtures/" + fileName);
  if (contents.error.Failed()) ADD_FAILURE() << contents.error.Message();
  return contents.history;
}

const DrawStore& BuiltInStore() {
  static const DrawStore store = BuiltInDrawStore();
  return store;
}
