#include "canvas/draw_log.h"

std::string DrawLog::JsonLines() const {
  std::string out;
  for (const std::string& line : lines_) {
    out += line;
    out += '\n';
  }
  return out;
}
