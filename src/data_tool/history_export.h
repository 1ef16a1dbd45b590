#pragma once

#include <optional>
#include <span>
#include <string>

#include "data/draw_numbers.h"

// What `cash5-data export --format F` writes: csv, the saved-history format
// (which import reads back), or json:
//   {"drawCount":1593,"firstDate":"1992-01-27","lastDate":"1997-02-26",
//    "draws":[{"index":0,"date":"1992-01-27","numbers":[1,13,24,31,34]},...]}
// with the numbers in their stored order and null for a missing draw.
enum class ExportFormat { Csv, Json };

// The value of --format: csv when it is not given; throws UsageError for
// anything but csv and json.
[[nodiscard]] ExportFormat ParseExportFormat(const std::optional<std::string>& text);

[[nodiscard]] std::string HistoryExportText(std::span<const DrawNumbers> history, ExportFormat format);
