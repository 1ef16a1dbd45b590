#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/draw_numbers.h"

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

// The whole contents of a file, or "<missing>" when it cannot be read.
std::string FileText(const std::string& path);
void WriteText(const std::string& path, std::string_view text);

// A valid history of count draws: every draw a simple ascending pattern
// that depends on its index, so that a mix-up of rows shows.
std::vector<DrawNumbers> PatternHistory(int count);
