#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "data/draw_numbers.h"
#include "data_tool/report_request.h"
#include "platform/gfx/bitmap.h"

// The client area of the analysis's window in the report's state, pixel for
// pixel as the window shows it: the program runs headless on `history` (in a
// folder of its own, so that it neither waits for nor disturbs a running
// program), opens the window from the main window's button and sets the
// period, the number and the date with the window's own buttons, menus and
// clicks. savedHistory false: the program's built-in draws. drawIndex:
// ReportDrawIndex of the request. Throws std::runtime_error when the program
// cannot be run or a step finds no button or menu item.
[[nodiscard]] Bitmap ReportPicture(const ReportRequest& request, std::span<const DrawNumbers> history,
                                   bool savedHistory, std::optional<std::int16_t> drawIndex);
