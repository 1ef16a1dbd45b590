#include "data_tool/ticket_command.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/match_odds.h"
#include "analysis/ticket_check.h"
#include "base/command_line.h"
#include "base/json_writer.h"
#include "data/draw_calendar.h"
#include "data_tool/analysis_command.h"
#include "data_tool/report_table.h"

namespace {

// The five numbers of the operands after "ticket", in the order given.
DrawNumbers ParseTicket(const std::vector<std::string>& operands) {
  DrawNumbers ticket{};
  for (std::size_t k = 0; k < ticket.size(); ++k) {
    const std::string& text = operands[k + 1];
    const std::optional<std::uint64_t> number = ParseWholeNumber(text);
    if (!number || *number < 1 || *number > 35)
      throw UsageError("a ticket is five different numbers 1..35; '" + text + "' is not a number 1..35");
    ticket[k] = static_cast<std::uint8_t>(*number);
    if (std::find(ticket.begin(), ticket.begin() + static_cast<std::ptrdiff_t>(k), ticket[k]) !=
        ticket.begin() + static_cast<std::ptrdiff_t>(k))
      throw UsageError("a ticket is five different numbers 1..35; " + text + " is given twice");
  }
  return ticket;
}

std::string TicketText(const DrawNumbers& ticket) {
  std::string text;
  for (std::uint8_t n : ticket) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

ReportTable MatchTable(const TicketCheck& check) {
  ReportTable table{{"matches", "draws", "expected"}, {}};
  for (int k = 0; k <= 5; ++k) {
    table.rows.push_back({ReportCell(std::int64_t{k}),
                          ReportCell(std::int64_t{check.tally.draws[static_cast<std::size_t>(k)]}),
                          ReportCell(check.tally.FairExpected(k))});
  }
  return table;
}

std::string Text(const DrawNumbers& ticket, std::span<const DrawNumbers> history, const TicketCheck& check,
                 std::int16_t first, std::int16_t last) {
  std::string out = "Ticket " + TicketText(ticket) + " on the draws " + RangeText(first, last) + ": " +
                    std::to_string(check.tally.Played()) + " played, " + std::to_string(check.missing) +
                    " missing\n\n";
  out += MatchTable(check).Text();
  out += "\n(expected: the average count of draws with that many matches for a fair draw)\n\n";
  if (check.bigWins.empty()) {
    out += "No draw matched 4 or 5 of the numbers.\n";
    return out;
  }
  out += "Draws with 4 or 5 matches:\n";
  for (std::int16_t i : check.bigWins) {
    const DrawNumbers& draw = history[static_cast<std::size_t>(i)];
    out += "  " + DrawDateIso(i) + "  " + std::to_string(CountMatches(ticket, draw)) + " matches  (drawn " +
           TicketText(draw) + ")\n";
  }
  return out;
}

std::string Json(const DrawNumbers& ticket, std::span<const DrawNumbers> history, const TicketCheck& check,
                 std::int16_t first, std::int16_t last) {
  JsonWriter json;
  json.BeginObject().Key("command").String("ticket").Key("ticket").BeginArray();
  for (std::uint8_t n : ticket) json.Int(n);
  json.EndArray();
  json.Key("firstDate").String(DrawDateIso(first)).Key("lastDate").String(DrawDateIso(last));
  json.Key("draws").Int(last - first + 1).Key("played").Int(check.tally.Played());
  json.Key("missing").Int(check.missing).Key("matches").BeginArray();
  for (int k = 0; k <= 5; ++k) {
    json.BeginObject().Key("matches").Int(k).Key("draws").Int(check.tally.draws[static_cast<std::size_t>(k)]);
    json.Key("expected").Double(check.tally.FairExpected(k)).EndObject();
  }
  json.EndArray().Key("bigWins").BeginArray();
  for (std::int16_t i : check.bigWins) {
    const DrawNumbers& draw = history[static_cast<std::size_t>(i)];
    json.BeginObject().Key("date").String(DrawDateIso(i)).Key("matches").Int(CountMatches(ticket, draw));
    json.Key("numbers").BeginArray();
    for (std::uint8_t n : draw) json.Int(n);
    json.EndArray().EndObject();
  }
  json.EndArray().EndObject();
  return json.Text() + "\n";
}

}  // namespace

int RunTicket(const DataFolder& folder, const CommandLineArguments& arguments) {
  const DrawNumbers ticket = ParseTicket(arguments.Operands());
  const ReportFormat format = AnalysisFormat(arguments);
  const std::optional<DrawDataLoad> load = LoadHistoryToRead(folder);
  if (!load) return kExitFailure;
  const std::span<const DrawNumbers> history = load->store.DrawHistory();
  const std::int16_t count = load->store.DrawCount();
  const std::int16_t first = DrawIndexOption(arguments, "--since", count, 0);
  const std::int16_t last =
      DrawIndexOption(arguments, "--until", count, static_cast<std::int16_t>(count - 1));
  if (first > last)
    throw UsageError("--since " + DrawDateIso(first) + " comes after --until " + DrawDateIso(last));

  const TicketCheck check = CheckTicket(history, ticket, first, last);
  switch (format) {
    case ReportFormat::Text:
      return WriteCommandOutput(Text(ticket, history, check, first, last));
    case ReportFormat::Csv:
      return WriteCommandOutput(MatchTable(check).Csv());
    case ReportFormat::Json:
      return WriteCommandOutput(Json(ticket, history, check, first, last));
  }
  return kExitFailure;
}
