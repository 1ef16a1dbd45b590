#include "data_tool/history_export.h"

#include <cstdint>

#include "base/command_line.h"
#include "base/json_writer.h"
#include "data/draw_calendar.h"
#include "data/draw_file.h"

namespace {

std::string HistoryJson(std::span<const DrawNumbers> history) {
  JsonWriter json;
  const auto last = static_cast<std::int16_t>(history.size() - 1);
  json.BeginObject().Key("drawCount").Int(static_cast<std::int64_t>(history.size()));
  json.Key("firstDate").String(DrawDateIso(0)).Key("lastDate").String(DrawDateIso(last));
  json.Key("draws").BeginArray();
  for (std::size_t i = 0; i < history.size(); ++i) {
    json.BeginObject().Key("index").Int(static_cast<std::int64_t>(i));
    json.Key("date").String(DrawDateIso(static_cast<std::int16_t>(i))).Key("numbers");
    if (history[i] == kMissingDraw) {
      json.Null();
    } else {
      json.BeginArray();
      for (std::uint8_t n : history[i]) json.Int(n);
      json.EndArray();
    }
    json.EndObject();
  }
  json.EndArray().EndObject();
  return json.Text() + "\n";
}

}  // namespace

ExportFormat ParseExportFormat(const std::optional<std::string>& text) {
  if (!text || *text == "csv") return ExportFormat::Csv;
  if (*text == "json") return ExportFormat::Json;
  throw UsageError("option --format takes csv or json for export, not '" + *text + "'");
}

std::string HistoryExportText(std::span<const DrawNumbers> history, ExportFormat format) {
  return format == ExportFormat::Json ? HistoryJson(history) : FormatDrawCsv(history);
}
