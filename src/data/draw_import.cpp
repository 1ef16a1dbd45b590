#include "data/draw_import.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "data/csv_text.h"
#include "data/draw_calendar.h"
#include "data/draw_store.h"
#include "data/results_fields.h"
#include "data/results_numbers.h"
#include "data/results_text.h"

namespace {

using Csv::Quoted;

// Days since 1970-01-01 of a proleptic Gregorian date.
long DaysFromCivil(long y, long m, long d) {
  y -= m <= 2 ? 1 : 0;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yearOfEra = y - era * 400;
  const long dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

std::string IsoText(const CalendarDay& day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
  return text;
}

struct Row {
  int line = 0;
  std::vector<std::string> fields;
};

std::string_view OrderName(SlashedOrder order) {
  return order == SlashedOrder::kDayFirst ? "D/M/YYYY" : "M/D/YYYY";
}

class Reader {
 public:
  Reader(const ResultsReadOptions& options, int problemLimit) : options_(options), limit_(problemLimit) {}

  ResultsImport Read(std::string_view bytes) {
    const ResultsText text = DecodeResultsText(bytes);
    if (!text.reason.empty()) return Refused(0, text.reason);
    const std::vector<std::string_view> lines = SplitResultsLines(text.text);
    const FieldSeparator separator = DetectSeparator(lines);
    std::vector<Row> rows;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (TrimmedBlanks(lines[k]).empty() || lines[k].starts_with('#')) continue;
      rows.push_back({static_cast<int>(k) + 1, SplitFields(lines[k], separator)});
    }
    if (rows.empty()) {
      return Refused(std::max(1, static_cast<int>(lines.size())),
                     "the file is empty: no header line and no rows");
    }

    const bool header = IsHeader(rows.front());
    const std::span<const Row> data = std::span<const Row>(rows).subspan(header ? 1 : 0);
    if (data.empty()) return Refused(0, "the file holds no draws, only its header");
    if (!ChooseColumns(header ? &rows.front() : nullptr, separator, data)) return std::move(result_);
    if (!ChooseOrder(data)) return std::move(result_);

    result_.layout =
        std::string(text.encoding) + ", " + std::string(SeparatorName(separator)) + "-separated, " +
        (header ? "a header on line " + std::to_string(rows.front().line) : "no header") + "; the date in " +
        FieldsText(std::span<const int>(&columns_.date, 1)) + NamesOf({columns_.date}) + ", the numbers in " +
        FieldsText(columns_.numbers) + NamesOf(columns_.numbers) + " (" + columnsFrom_ + ")";
    if (sawSlashed_) result_.layout += "; slashed dates as " + std::string(OrderName(order_));

    for (const Row& row : data) ReadRow(row);
    if (result_.Ok()) {
      for (int i = 0; i < kMaxDrawCount; ++i) {
        if (draws_[static_cast<std::size_t>(i)].line != 0)
          result_.draws.push_back(draws_[static_cast<std::size_t>(i)]);
      }
    }
    return std::move(result_);
  }

 private:
  void Problem(int line, std::string reason) {
    ++result_.problemCount;
    if (static_cast<int>(result_.problems.size()) < limit_)
      result_.problems.push_back({line, std::move(reason)});
  }

  ResultsImport Refused(int line, std::string reason) {
    Problem(line, std::move(reason));
    return std::move(result_);
  }

  bool IsHeader(const Row& first) const {
    if (!options_.columns) return IsHeaderLine(first.fields);
    const auto date = static_cast<std::size_t>(options_.columns->date);
    return date >= first.fields.size() || ReadDateText(first.fields[date]).form == DateText::Form::kNone;
  }

  // The header's names of the fields, for the summary: ` ("Date")`, ` ("N1" to "N5")`.
  std::string NamesOf(const std::vector<int>& fields) const {
    if (headerNames_.empty()) return {};
    const auto name = [&](int field) {
      const auto k = static_cast<std::size_t>(field);
      return k < headerNames_.size() ? Quoted(headerNames_[k]) : std::string("\"\"");
    };
    return " (" + name(fields.front()) + (fields.size() > 1 ? " to " + name(fields.back()) : "") + ")";
  }

  bool ChooseColumns(const Row* header, FieldSeparator separator, std::span<const Row> data) {
    if (options_.columns) {
      columns_ = *options_.columns;
      columnsFrom_ = "as --columns says";
      if (header) headerNames_ = header->fields;
      return true;
    }
    // Names parted by blanks ("Draw Date") cannot be told from the blanks
    // between fields, so a blank-separated header is not read.
    if (header && separator != FieldSeparator::kBlanks) {
      const ColumnsChoice byHeader = ColumnsByHeader(header->fields);
      if (!byHeader.reason.empty()) {
        Problem(header->line, byHeader.reason);
        return false;
      }
      if (byHeader.columns) {
        columns_ = *byHeader.columns;
        columnsFrom_ = "by the header";
        headerNames_ = header->fields;
        return true;
      }
    }
    std::vector<std::vector<std::string>> fields;
    fields.reserve(data.size());
    for (const Row& row : data) fields.push_back(row.fields);
    const ColumnsChoice byContent = ColumnsByContent(fields);
    if (!byContent.columns) {
      Problem(0, byContent.reason);
      return false;
    }
    columns_ = *byContent.columns;
    columnsFrom_ = "by what the rows hold";
    return true;
  }

  // Settles how slashed dates are read before any row is checked, since the
  // first date that fits only one order decides for the whole file.
  bool ChooseOrder(std::span<const Row> data) {
    order_ = options_.slashedOrder;
    const auto field = static_cast<std::size_t>(columns_.date);
    bool fitsBoth = false;
    for (const Row& row : data) {
      if (field >= row.fields.size()) continue;
      const DateText date = ReadDateText(row.fields[field]);
      if (date.form != DateText::Form::kSlashed || !date.reason.empty()) continue;
      sawSlashed_ = true;
      if (order_ != SlashedOrder::kUnknown) return true;
      const bool monthFirst = IsCalendarDay(date.year, date.first, date.second);
      const bool dayFirst = IsCalendarDay(date.year, date.second, date.first);
      fitsBoth = fitsBoth || (monthFirst && dayFirst);
      if (monthFirst && !dayFirst) {
        order_ = SlashedOrder::kMonthFirst;
        return true;
      }
      if (dayFirst && !monthFirst) {
        Problem(row.line, Quoted(row.fields[field]) +
                              " can only be day first (D/M/YYYY); slashed dates are read month first "
                              "(M/D/YYYY) unless --date-format dmy is given");
        return false;
      }
    }
    if (fitsBoth) {
      Problem(0,
              "every slashed date fits both month first (M/D/YYYY) and day first (D/M/YYYY); say which "
              "with --date-format mdy or --date-format dmy");
      return false;
    }
    // Slashed dates that fit neither order are wrong on their lines as month first.
    if (order_ == SlashedOrder::kUnknown) order_ = SlashedOrder::kMonthFirst;
    return true;
  }

  // The draw index of a row's date, or -1 after reporting why it has none.
  int IndexOfRowDate(int line, const std::string& field) {
    const DateText date = ReadDateText(field);
    if (date.form == DateText::Form::kNone) {
      Problem(line, "the date " + Quoted(field) +
                        " is not a date (YYYY-MM-DD, M/D/YYYY, D.M.YYYY or with the month's name)");
      return -1;
    }
    if (!date.reason.empty()) {
      Problem(line, "the date " + Quoted(field) + " " + date.reason);
      return -1;
    }
    const CalendarDay day = DayOfDateText(date, order_);
    const std::string iso = IsoText(day);
    const std::string named = field == iso ? iso : Quoted(field) + " (" + iso + ")";
    const DrawIndexOfDate found = IndexOfDate(day.year, day.month, day.day);
    if (!found.reason.empty()) {
      const bool slashed = date.form == DateText::Form::kSlashed;
      Problem(line, (field == iso ? iso : Quoted(field)) + " " + found.reason +
                        (slashed ? " (read as " + std::string(OrderName(order_)) + ")" : ""));
      return -1;
    }
    const int weekday = DateOfDraw(static_cast<std::int16_t>(found.index)).weekday;
    if (date.weekday >= 0 && date.weekday != weekday) {
      Problem(line, named + " names a " + std::string(DayNames[static_cast<std::size_t>(date.weekday)]) +
                        ", but the day is a " + std::string(DayNames[static_cast<std::size_t>(weekday)]));
      return -1;
    }
    return found.index;
  }

  void ReadRow(const Row& row) {
    const int needed =
        std::max(columns_.date, *std::max_element(columns_.numbers.begin(), columns_.numbers.end())) + 1;
    if (static_cast<int>(row.fields.size()) < needed) {
      Problem(row.line, "expected at least " + std::to_string(needed) + " fields (the date in " +
                            FieldsText(std::span<const int>(&columns_.date, 1)) + ", the numbers in " +
                            FieldsText(columns_.numbers) + "), found " + std::to_string(row.fields.size()));
      return;
    }
    const std::string& dateField = row.fields[static_cast<std::size_t>(columns_.date)];
    const int index = IndexOfRowDate(row.line, dateField);
    if (index < 0) return;

    std::vector<std::string_view> parts;
    std::vector<std::string> labels;
    if (columns_.numbers.size() == 1) {
      const std::string& field = row.fields[static_cast<std::size_t>(columns_.numbers[0])];
      parts = NumbersFieldParts(field);
      labels.push_back(FieldsText(columns_.numbers) + " (" + Quoted(field) + ")");
    } else {
      for (std::size_t k = 0; k < columns_.numbers.size(); ++k) {
        parts.emplace_back(row.fields[static_cast<std::size_t>(columns_.numbers[k])]);
        labels.push_back("n" + std::to_string(k + 1));
      }
    }
    const DrawNumbersReading numbers = ReadDrawNumbers(parts, labels);
    if (!numbers.reason.empty()) {
      Problem(row.line, numbers.reason);
      return;
    }

    const auto slot = static_cast<std::size_t>(index);
    if (const int firstLine = draws_[slot].line; firstLine != 0) {
      if (draws_[slot].numbers == numbers.numbers) {
        ++result_.repeated;
      } else {
        Problem(row.line, "the date " + dateField + " appears twice with different numbers (also on line " +
                              std::to_string(firstLine) + ": " + DrawNumbersText(draws_[slot].numbers) + ")");
      }
      return;
    }
    draws_[slot] = {index, numbers.numbers, row.line};
    ++result_.rows;
  }

  const ResultsReadOptions& options_;
  int limit_;
  ResultsImport result_;
  ResultsColumns columns_;
  std::string columnsFrom_;
  std::vector<std::string> headerNames_;
  SlashedOrder order_ = SlashedOrder::kUnknown;
  bool sawSlashed_ = false;
  std::vector<ImportedDraw> draws_ = std::vector<ImportedDraw>(kMaxDrawCount);
};

}  // namespace

DrawIndexOfDate IndexOfDate(int year, int month, int day) {
  if (!IsCalendarDay(year, month, day)) return {-1, "is not a date of the calendar"};
  const long days = DaysFromCivil(year, month, day) - DaysFromCivil(1992, 1, 27);
  if (days < 0) return {-1, "comes before the first draw on Monday 1992-01-27"};
  // Day 0 is a Monday, so day 6 of every week is a Sunday.
  if (days % 7 == 6) return {-1, "is a Sunday; there are draws only from Monday to Saturday"};
  const long index = days / 7 * 6 + days % 7;
  if (index > kLastCalendarIndex) {
    return {-1, "comes after " + DrawDateIso(kLastCalendarIndex) + ", the last draw date of the calendar"};
  }
  return {static_cast<int>(index), {}};
}

ResultsImport ReadResults(std::string_view bytes, const ResultsReadOptions& options, int problemLimit) {
  return Reader(options, problemLimit).Read(bytes);
}

std::string ImportProblemText(std::string_view file, const ImportProblem& problem) {
  std::string text(file);
  if (problem.line > 0) text += ":" + std::to_string(problem.line);
  return text + ": " + problem.reason;
}
