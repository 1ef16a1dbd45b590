#include "data_tool/report_request.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include "base/command_line.h"
#include "data/draw_calendar.h"

namespace {

struct ReportInfo {
  std::string_view name;
  ReportKind kind;
  bool takesPeriod;
  bool takesNumber;
  bool takesDate;
};

constexpr std::array<ReportInfo, 8> kReports = {{
    {"frequency", ReportKind::Frequency, true, false, false},
    {"regression", ReportKind::Regression, false, true, false},
    {"conjunction", ReportKind::Conjunction, true, true, false},
    {"overdue", ReportKind::Overdue, false, false, false},
    {"frequency-chart", ReportKind::FrequencyChart, false, false, true},
    {"patterns", ReportKind::Patterns, false, true, false},
    {"skips", ReportKind::Skips, true, true, false},
    {"trend", ReportKind::Trend, false, true, true},
}};

// By TimePeriod 1..6.
constexpr std::array<std::string_view, 6> kPeriodNames = {"year",   "6months", "3months",
                                                          "6weeks", "3weeks",  "all"};
constexpr std::int16_t kAllDraws = 6;

const ReportInfo& NamedReport(const std::string& name) {
  for (const ReportInfo& info : kReports) {
    if (info.name == name) return info;
  }
  throw UsageError("unknown report '" + name +
                   "'; the reports are frequency, regression, conjunction, overdue, frequency-chart, "
                   "patterns, skips and trend");
}

// The reports that take an option, for the complaint about one that does not.
std::string ReportsTaking(bool ReportInfo::*takes) {
  std::string names;
  for (const ReportInfo& info : kReports) {
    if (!(info.*takes)) continue;
    if (!names.empty()) names += ", ";
    names += info.name;
  }
  return names;
}

void RefuseOption(const CommandLineArguments& arguments, const ReportInfo& info, std::string_view option,
                  bool ReportInfo::*takes) {
  if (arguments.Has(option) && !(info.*takes)) {
    throw UsageError("the " + std::string(info.name) + " report takes no " + std::string(option) +
                     " (it is for " + ReportsTaking(takes) + ")");
  }
}

std::int16_t ParsePeriod(const std::string& text, const ReportInfo& info) {
  for (std::size_t i = 0; i < kPeriodNames.size(); ++i) {
    if (kPeriodNames[i] != text) continue;
    const auto period = static_cast<std::int16_t>(i + 1);
    if (period == kAllDraws && info.kind != ReportKind::Skips)
      throw UsageError("--period all belongs to the skips report");
    return period;
  }
  throw UsageError(
      "option --period takes year, 6months, 3months, 6weeks or 3weeks (and all for skips), not '" + text +
      "'");
}

std::int16_t ParseNumber(const std::string& text) {
  const std::optional<std::uint64_t> number = ParseWholeNumber(text);
  if (!number || *number < 1 || *number > 35)
    throw UsageError("option --number takes a number 1..35, not '" + text + "'");
  return static_cast<std::int16_t>(*number);
}

// Digits only, exactly `count` of them.
std::optional<std::int16_t> Digits(std::string_view text, std::size_t count) {
  if (text.size() != count) return std::nullopt;
  const std::optional<std::uint64_t> value = ParseWholeNumber(text);
  if (!value) return std::nullopt;
  return static_cast<std::int16_t>(*value);
}

CalendarDay ParseDate(const std::string& text) {
  const std::string_view t = text;
  if (t.size() == 10 && t[4] == '-' && t[7] == '-') {
    const std::optional<std::int16_t> year = Digits(t.substr(0, 4), 4);
    const std::optional<std::int16_t> month = Digits(t.substr(5, 2), 2);
    const std::optional<std::int16_t> day = Digits(t.substr(8, 2), 2);
    if (year && month && day && *month >= 1 && *month <= 12 && *day >= 1 &&
        *day <= DaysInMonth(*year, *month))
      return {*year, *month, *day};
  }
  throw UsageError("option --date takes a date as YYYY-MM-DD, not '" + text + "'");
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

std::string DayText(const CalendarDay& day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
  return text;
}

}  // namespace

ReportRequest ParseReportRequest(const CommandLineArguments& arguments) {
  const ReportInfo& info = NamedReport(arguments.Operands().at(1));
  RefuseOption(arguments, info, "--period", &ReportInfo::takesPeriod);
  RefuseOption(arguments, info, "--number", &ReportInfo::takesNumber);
  RefuseOption(arguments, info, "--date", &ReportInfo::takesDate);

  ReportRequest request;
  request.kind = info.kind;
  request.name = info.name;
  if (info.takesPeriod) request.timePeriod = ParsePeriod(arguments.Value("--period").value_or("year"), info);
  if (info.takesNumber) request.testedNumber = ParseNumber(arguments.Value("--number").value_or("1"));
  if (const std::optional<std::string> date = arguments.Value("--date")) request.date = ParseDate(*date);
  const std::string format = arguments.Value("--format").value_or("text");
  if (format == "text") {
    request.format = ReportFormat::Text;
  } else if (format == "csv") {
    request.format = ReportFormat::Csv;
  } else if (format == "json") {
    request.format = ReportFormat::Json;
  } else {
    throw UsageError("option --format takes text, csv or json for a report, not '" + format + "'");
  }
  if (const std::optional<std::string> png = arguments.Value("--png")) {
    if (png->empty()) throw UsageError("option --png needs a FILE");
    request.pngFile = *png;
  }
  return request;
}

std::string_view PeriodName(std::int16_t timePeriod) {
  return kPeriodNames.at(static_cast<std::size_t>(timePeriod - 1));
}

std::optional<std::int16_t> ReportDrawIndex(const ReportRequest& request, std::int16_t drawCount) {
  if (request.kind != ReportKind::FrequencyChart && request.kind != ReportKind::Trend) return std::nullopt;
  const auto last = static_cast<std::int16_t>(drawCount - 1);
  if (!request.date) return request.kind == ReportKind::FrequencyChart ? last : std::int16_t{0};

  const CalendarDay& day = *request.date;
  const std::string draws =
      "the history's draws run Monday to Saturday from " + DrawDateIso(0) + " to " + DrawDateIso(last);
  // The first draw, 1992-01-27, is a Monday: every week after it holds six draws.
  const std::int64_t days = DaysFromCivil(day.year, day.month, day.day) - DaysFromCivil(1992, 1, 27);
  const std::int64_t index = days / 7 * 6 + days % 7;
  if (days >= 0 && days % 7 == 6)
    throw std::runtime_error(DayText(day) + " is a Sunday, when there is no draw; " + draws);
  if (days < 0 || index > last)
    throw std::runtime_error(DayText(day) + " is not a draw of the history; " + draws);
  return static_cast<std::int16_t>(index);
}
