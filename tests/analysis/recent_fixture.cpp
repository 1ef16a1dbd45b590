#include "recent_fixture.h"

#include <algorithm>

#include "history_fixture.h"

RecentDrawTable FixtureRecent(const std::string& fileName) {
  std::vector<DrawNumbers> history = LoadFixtureHistory(fileName);
  if (history.size() < kRecentCount) return MissingRecent();
  return DrawStore::FromHistory(std::move(history)).RecentDraws();
}

const RecentDrawTable& BuiltInRecent() {
  return BuiltInStore().RecentDraws();
}

RecentDrawTable MissingRecent() {
  RecentDrawTable recent{};
  return recent;
}

std::vector<std::string> PaintLog(std::string_view caption, const Painter& paint) {
  ClientSurface surface;
  DrawLog log;
  Canvas canvas(surface.dc, CanvasKind::Paint, caption, &log);
  paint(canvas);
  return log.Lines();
}

Bitmap PaintPicture(std::string_view caption, const Painter& paint) {
  ClientSurface surface;
  Canvas canvas(surface.dc, CanvasKind::Paint, caption);
  paint(canvas);
  return surface.bitmap;
}

std::vector<std::string> LinesWith(const std::vector<std::string>& log,
                                   const std::vector<std::string>& parts) {
  std::vector<std::string> found;
  for (const std::string& line : log) {
    if (line.find("\"op\":\"Line\"") == std::string::npos) continue;
    if (std::all_of(parts.begin(), parts.end(),
                    [&](const std::string& part) { return line.find(part) != std::string::npos; })) {
      found.push_back(line);
    }
  }
  return found;
}

namespace {
std::string RgbJson(Rgb c) {
  return "[" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "]";
}
}  // namespace

std::string LineJson(int x1, int y1, int x2, int y2, std::string_view style, int width, Rgb rgb) {
  return "{\"op\":\"Line\",\"x1\":" + std::to_string(x1) + ",\"y1\":" + std::to_string(y1) +
         ",\"x2\":" + std::to_string(x2) + ",\"y2\":" + std::to_string(y2) + ",\"style\":\"" +
         std::string(style) + "\",\"width\":" + std::to_string(width) + ",\"rgb\":" + RgbJson(rgb) + "}";
}

std::string TextJson(int x, int y, std::string_view text, Rgb rgb) {
  return "{\"op\":\"Text\",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",\"text\":\"" +
         std::string(text) + "\",\"rgb\":" + RgbJson(rgb) + "}";
}
