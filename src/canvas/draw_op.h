#pragma once

#include <string>
#include <variant>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context.h"

// How a Canvas was opened: over a paint's device context, or over one that a
// redraw handler obtained for the window's whole client area.
enum class CanvasKind { Paint, Redraw };

// The operations a Canvas records, one value per operation, with the fields
// the draw log writes; coordinates are client coordinates of the window.
struct OpenOp {
  std::string win;
  CanvasKind kind = CanvasKind::Paint;
  bool operator==(const OpenOp&) const = default;
};

struct LineOp {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  PenStyle style = PenStyle::Solid;
  int width = 0;
  Rgb rgb;
  bool operator==(const LineOp&) const = default;
};

struct BoxOp {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width = 0;
  Rgb rgb;
  bool operator==(const BoxOp&) const = default;
};

struct FrameOp {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width = 0;
  Rgb rgb;
  bool operator==(const FrameOp&) const = default;
};

struct TextColorOp {
  Rgb rgb;
  bool operator==(const TextColorOp&) const = default;
};

// The text as it looks: figure spaces are recorded as the plain spaces they resemble.
struct TextOp {
  int x = 0;
  int y = 0;
  std::string text;
  Rgb rgb;
  bool operator==(const TextOp&) const = default;
};

struct BlitOp {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const BlitOp&) const = default;
};

using DrawOp = std::variant<OpenOp, LineOp, BoxOp, FrameOp, TextColorOp, TextOp, BlitOp>;
