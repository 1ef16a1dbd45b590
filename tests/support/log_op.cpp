#include "support/log_op.h"

#include <string>

namespace LogOp {

DrawOp Open(std::string_view caption, bool redraw) {
  return OpenOp{std::string(caption), redraw ? CanvasKind::Redraw : CanvasKind::Paint};
}

DrawOp Line(int x1, int y1, int x2, int y2, bool dotted, int width, Rgb rgb) {
  return LineOp{x1, y1, x2, y2, dotted ? PenStyle::Dotted : PenStyle::Solid, width, rgb};
}

DrawOp Box(int left, int top, int right, int bottom, int width, Rgb rgb) {
  return BoxOp{left, top, right, bottom, width, rgb};
}

DrawOp Frame(int left, int top, int right, int bottom, int width, Rgb rgb) {
  return FrameOp{left, top, right, bottom, width, rgb};
}

DrawOp TextColor(Rgb rgb) {
  return TextColorOp{rgb};
}

DrawOp Text(int x, int y, std::string_view text, Rgb rgb) {
  return TextOp{x, y, std::string(text), rgb};
}

}  // namespace LogOp
