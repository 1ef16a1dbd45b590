#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/canvas.h"
#include "data/draw_store.h"
#include "platform/gfx/bitmap.h"

// The latest 312 draws of a saved-history fixture of tests/analysis/fixtures
// (written by make_recent_fixtures.py there).
RecentDrawTable FixtureRecent(const std::string& fileName);

// The latest 312 draws of the built-in draw data.
const RecentDrawTable& BuiltInRecent();

// A table of 312 missing draws, to place chosen draws in.
RecentDrawTable MissingRecent();

using Painter = std::function<void(Canvas&)>;

// The draw log of `paint` on a fresh 638 by 440 light grey client area; the
// first line is the Canvas's "open" record.
std::vector<std::string> PaintLog(std::string_view caption, const Painter& paint);

// The client picture that `paint` leaves on a fresh 638 by 440 light grey area.
Bitmap PaintPicture(std::string_view caption, const Painter& paint);

// The Line records of a log whose JSON contains every one of `parts`.
std::vector<std::string> LinesWith(const std::vector<std::string>& log,
                                   const std::vector<std::string>& parts);

// A Line record as the draw log writes it.
std::string LineJson(int x1, int y1, int x2, int y2, std::string_view style, int width, Rgb rgb);
// A Text record as the draw log writes it (figure spaces appear as blanks).
std::string TextJson(int x, int y, std::string_view text, Rgb rgb);
