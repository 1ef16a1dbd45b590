#include "support/log_op.h"

namespace {

std::string Rgb3(Rgb c) {
  return "[" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "]";
}

std::string RectOp(const char* op, int left, int top, int right, int bottom, int width, Rgb rgb) {
  return std::string("{\"op\":\"") + op + "\",\"left\":" + std::to_string(left) +
         ",\"top\":" + std::to_string(top) + ",\"right\":" + std::to_string(right) +
         ",\"bottom\":" + std::to_string(bottom) + ",\"width\":" + std::to_string(width) +
         ",\"rgb\":" + Rgb3(rgb) + "}";
}

}  // namespace

namespace LogOp {

std::string Open(std::string_view caption, bool redraw) {
  return "{\"op\":\"open\",\"win\":\"" + std::string(caption) + "\",\"kind\":\"" +
         (redraw ? "redraw" : "paint") + "\"}";
}

std::string Line(int x1, int y1, int x2, int y2, bool dotted, int width, Rgb rgb) {
  return "{\"op\":\"Line\",\"x1\":" + std::to_string(x1) + ",\"y1\":" + std::to_string(y1) +
         ",\"x2\":" + std::to_string(x2) + ",\"y2\":" + std::to_string(y2) + ",\"style\":\"" +
         (dotted ? "dotted" : "solid") + "\",\"width\":" + std::to_string(width) + ",\"rgb\":" + Rgb3(rgb) +
         "}";
}

std::string Box(int left, int top, int right, int bottom, int width, Rgb rgb) {
  return RectOp("Box", left, top, right, bottom, width, rgb);
}

std::string Frame(int left, int top, int right, int bottom, int width, Rgb rgb) {
  return RectOp("Frame", left, top, right, bottom, width, rgb);
}

std::string TextColor(Rgb rgb) {
  return "{\"op\":\"TextColor\",\"rgb\":" + Rgb3(rgb) + "}";
}

std::string Text(int x, int y, std::string_view text, Rgb rgb) {
  return "{\"op\":\"Text\",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",\"text\":\"" +
         std::string(text) + "\",\"rgb\":" + Rgb3(rgb) + "}";
}

}  // namespace LogOp
