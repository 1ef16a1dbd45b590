#pragma once

#include <string>
#include <string_view>

#include "data/data_folder.h"

// A results file opened on the web page, imported as `cash5-data import FILE`
// does it: the same reader and rules, the whole history replaced, and the
// previous version kept as the backup. The files are written without the
// flush to disk; the page then stores the data folder in the browser.
struct WebImportOutcome {
  enum class Result { kRefused, kUnchanged, kImported };
  Result result = Result::kRefused;
  std::string text;  // the messages for the page, one per line
};

[[nodiscard]] WebImportOutcome ImportIntoDataFolder(const DataFolder& folder, std::string_view fileName,
                                                    std::string_view bytes);
