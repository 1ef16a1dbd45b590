#include "data/results_columns.h"

#include <algorithm>

#include "data/results_date.h"
#include "data/results_numbers.h"

namespace {

constexpr std::string_view kColumnsHint = "; say which fields hold them with --columns date=N,numbers=A-B";

// A header name without case and without the marks people put in names.
std::string NameKey(std::string_view name) {
  std::string key;
  for (char c : name) {
    if (c == ' ' || c == '\t' || c == '_' || c == '-' || c == '.' || c == '#') continue;
    key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return key;
}

bool IsDateName(std::string_view key) {
  return key == "date" || key == "drawdate" || key == "drawingdate" || key == "datedrawn";
}

bool IsNumbersName(std::string_view key) {
  return key == "numbers" || key == "winningnumbers" || key == "drawnnumbers";
}

// 1..5 for "n1", "ball1", "number1", "num1", "no1"; else 0.
int NumberNameOrdinal(std::string_view key) {
  if (key.empty() || key.back() < '1' || key.back() > '5') return 0;
  const std::string_view stem = key.substr(0, key.size() - 1);
  return stem == "n" || stem == "ball" || stem == "number" || stem == "num" || stem == "no" ? key.back() - '0'
                                                                                            : 0;
}

std::optional<int> FieldOrdinal(std::string_view text) {
  const std::optional<int> n = FieldNumber(text);
  if (!n || *n < 1 || *n > 999) return std::nullopt;
  return *n - 1;
}

bool MostlyHold(std::span<const std::vector<std::string>> rows, std::size_t column,
                bool (*holds)(std::string_view)) {
  int filled = 0;
  int held = 0;
  for (const std::vector<std::string>& row : rows) {
    if (column >= row.size() || row[column].empty()) continue;
    ++filled;
    held += holds(row[column]) ? 1 : 0;
  }
  return filled > 0 && held * 10 >= filled * 9;
}

bool IsDateField(std::string_view field) {
  return ReadDateText(field).form != DateText::Form::kNone;
}

bool IsNumberField(std::string_view field) {
  const std::optional<int> n = FieldNumber(field);
  return n && *n <= 35;
}

}  // namespace

ColumnsOption ParseColumnsOption(std::string_view text) {
  const std::string bad =
      "--columns needs date=N,numbers=A-B or date=N,numbers=C (fields counted from 1), not '" +
      std::string(text) + "'";
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return {std::nullopt, bad};
  std::optional<int> date;
  std::vector<int> numbers;
  for (std::string_view part : {text.substr(0, comma), text.substr(comma + 1)}) {
    if (part.starts_with("date=")) {
      date = FieldOrdinal(part.substr(5));
      if (!date) return {std::nullopt, bad};
    } else if (part.starts_with("numbers=")) {
      const std::string_view value = part.substr(8);
      const std::size_t dash = value.find('-');
      const std::optional<int> from = FieldOrdinal(value.substr(0, dash));
      const std::optional<int> to =
          dash == std::string_view::npos ? from : FieldOrdinal(value.substr(dash + 1));
      if (!from || !to) return {std::nullopt, bad};
      if (*to != *from && *to - *from != 4) {
        return {std::nullopt, "--columns: numbers=" + std::string(value) +
                                  " is neither one field nor a range of five fields"};
      }
      for (int k = *from; k <= *to; ++k) numbers.push_back(k);
    } else {
      return {std::nullopt, bad};
    }
  }
  if (!date || numbers.empty()) return {std::nullopt, bad};
  if (std::find(numbers.begin(), numbers.end(), *date) != numbers.end()) {
    return {std::nullopt, "--columns: the date field is also a numbers field"};
  }
  return {ResultsColumns{*date, numbers}, {}};
}

std::string FieldsText(std::span<const int> fields) {
  if (fields.size() == 1) return "field " + std::to_string(fields[0] + 1);
  bool range = true;
  for (std::size_t k = 1; k < fields.size(); ++k) range = range && fields[k] == fields[k - 1] + 1;
  if (range) {
    return "fields " + std::to_string(fields.front() + 1) + " to " + std::to_string(fields.back() + 1);
  }
  std::string text = "fields ";
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) text += k + 1 == fields.size() ? " and " : ", ";
    text += std::to_string(fields[k] + 1);
  }
  return text;
}

bool IsHeaderLine(std::span<const std::string> fields) {
  bool letters = false;
  for (const std::string& field : fields) {
    if (IsDateField(field)) return false;
    letters = letters || std::any_of(field.begin(), field.end(),
                                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
  }
  return letters;
}

ColumnsChoice ColumnsByHeader(std::span<const std::string> header) {
  std::vector<int> dates;
  std::vector<int> fields;
  std::vector<int> ordinals(6, -1);
  bool anyOrdinal = false;
  for (std::size_t k = 0; k < header.size(); ++k) {
    const std::string key = NameKey(header[k]);
    const int field = static_cast<int>(k);
    if (IsDateName(key)) dates.push_back(field);
    if (IsNumbersName(key)) fields.push_back(field);
    if (const int n = NumberNameOrdinal(key); n > 0) {
      if (ordinals[static_cast<std::size_t>(n)] >= 0) {
        return {std::nullopt,
                "the header names number " + std::to_string(n) + " twice" + std::string(kColumnsHint)};
      }
      ordinals[static_cast<std::size_t>(n)] = field;
      anyOrdinal = true;
    }
  }
  if (dates.empty() && fields.empty() && !anyOrdinal) return {};
  if (dates.size() != 1) {
    return {std::nullopt, std::string(dates.empty() ? "the header names no date column"
                                                    : "the header names more than one date column") +
                              std::string(kColumnsHint)};
  }
  ResultsColumns columns{dates[0], {}};
  const bool allOrdinals = std::all_of(ordinals.begin() + 1, ordinals.end(), [](int f) { return f >= 0; });
  if (anyOrdinal && !allOrdinals) {
    return {std::nullopt,
            "the header names some of the five number columns but not all" + std::string(kColumnsHint)};
  }
  if ((anyOrdinal && !fields.empty()) || fields.size() > 1) {
    return {std::nullopt, "the header names the numbers more than once" + std::string(kColumnsHint)};
  }
  if (fields.empty() && !anyOrdinal) {
    return {std::nullopt, "the header names no numbers column" + std::string(kColumnsHint)};
  }
  if (anyOrdinal) {
    columns.numbers.assign(ordinals.begin() + 1, ordinals.end());
  } else {
    columns.numbers = fields;
  }
  return {columns, {}};
}

ColumnsChoice ColumnsByContent(std::span<const std::vector<std::string>> rows) {
  std::size_t width = 0;
  for (const std::vector<std::string>& row : rows) width = std::max(width, row.size());
  std::vector<int> dates;
  std::vector<int> numbers;
  std::vector<int> fields;
  for (std::size_t k = 0; k < width; ++k) {
    const int field = static_cast<int>(k);
    if (MostlyHold(rows, k, IsDateField)) {
      dates.push_back(field);
    } else if (MostlyHold(rows, k, IsNumberField)) {
      numbers.push_back(field);
    } else if (MostlyHold(rows, k, IsNumbersField)) {
      fields.push_back(field);
    }
  }
  if (dates.size() != 1) {
    return {std::nullopt,
            (dates.empty() ? std::string("no field holds dates") : FieldsText(dates) + " all hold dates") +
                std::string(kColumnsHint)};
  }
  ResultsColumns columns{dates[0], {}};
  if (fields.size() == 1 && numbers.size() < 5) {
    // One field holds all five; a lone number beside it is a bonus ball or the like.
    columns.numbers = fields;
  } else if (fields.empty() && numbers.size() == 5) {
    columns.numbers = numbers;
  } else if (fields.empty() && numbers.size() < 5) {
    return {std::nullopt,
            "no field holds the numbers: five fields of numbers 1 to 35 or one field of five numbers" +
                std::string(kColumnsHint)};
  } else if (fields.empty()) {
    return {std::nullopt, std::to_string(numbers.size()) + " fields hold numbers from 0 to 35 (" +
                              FieldsText(numbers) + "), not five" + std::string(kColumnsHint)};
  } else {
    std::vector<int> all = numbers;
    all.insert(all.end(), fields.begin(), fields.end());
    std::sort(all.begin(), all.end());
    return {std::nullopt,
            "the numbers could be in more than one way in " + FieldsText(all) + std::string(kColumnsHint)};
  }
  return {columns, {}};
}
