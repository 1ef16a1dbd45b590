#include "data/results_numbers.h"

#include <algorithm>

#include "data/csv_text.h"

std::optional<int> FieldNumber(std::string_view field) {
  if (field.empty()) return std::nullopt;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value < 1000 ? value * 10 + (c - '0') : value;
  }
  return value;
}

std::vector<std::string_view> NumbersFieldParts(std::string_view field) {
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  while (at < field.size()) {
    const std::size_t start = field.find_first_not_of(" \t-,", at);
    if (start == std::string_view::npos) break;
    at = field.find_first_of(" \t-,", start);
    parts.push_back(field.substr(start, at == std::string_view::npos ? at : at - start));
  }
  return parts;
}

bool IsNumbersField(std::string_view field) {
  const std::vector<std::string_view> parts = NumbersFieldParts(field);
  return parts.size() == 5 && std::all_of(parts.begin(), parts.end(), [](std::string_view part) {
           const std::optional<int> n = FieldNumber(part);
           return n && *n <= 35;
         });
}

DrawNumbersReading ReadDrawNumbers(std::span<const std::string_view> parts,
                                   std::span<const std::string> labels) {
  DrawNumbersReading reading;
  const bool oneField = labels.size() == 1;
  if (std::all_of(parts.begin(), parts.end(), [](std::string_view p) { return p.empty(); })) {
    return reading;  // an empty numbers field: a missing draw
  }
  if (parts.size() != reading.numbers.size()) {
    reading.reason = labels[0] + " holds " + std::to_string(parts.size()) + " numbers, not 5";
    return reading;
  }
  int zeros = 0;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const std::optional<int> n = FieldNumber(parts[k]);
    if (!n || *n > 35) {
      reading.reason = (oneField ? labels[0] + ": " : labels[k] + " ") + Csv::Quoted(parts[k]) +
                       " is not a number from 1 to 35";
      return reading;
    }
    reading.numbers[k] = static_cast<std::uint8_t>(*n);
    zeros += *n == 0 ? 1 : 0;
  }
  if (zeros == 5) return reading;
  if (zeros != 0) {
    reading.reason = "0 is not a number from 1 to 35 (a missing draw is written as five zeros)";
    return reading;
  }
  std::sort(reading.numbers.begin(), reading.numbers.end());
  for (std::size_t k = 1; k < reading.numbers.size(); ++k) {
    if (reading.numbers[k] == reading.numbers[k - 1]) {
      reading.reason = "the number " + std::to_string(reading.numbers[k]) + " appears twice in one draw";
      return reading;
    }
  }
  return reading;
}
