#include "data/results_fields.h"

#include <array>

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

char SeparatorChar(FieldSeparator separator) {
  switch (separator) {
    case FieldSeparator::kComma:
      return ',';
    case FieldSeparator::kSemicolon:
      return ';';
    case FieldSeparator::kTab:
      return '\t';
    case FieldSeparator::kBlanks:
      break;
  }
  return ' ';
}

bool HasOutsideQuotes(std::string_view line, char c) {
  bool quoted = false;
  for (char x : line) {
    if (x == '"') quoted = !quoted;
    if (x == c && !quoted) return true;
  }
  return false;
}

}  // namespace

std::string_view TrimmedBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

FieldSeparator DetectSeparator(std::span<const std::string_view> lines) {
  constexpr std::array kCandidates{FieldSeparator::kTab, FieldSeparator::kSemicolon, FieldSeparator::kComma};
  std::array<int, kCandidates.size()> found{};
  int counted = 0;
  for (std::string_view line : lines) {
    if (TrimmedBlanks(line).empty() || line.starts_with('#')) continue;
    ++counted;
    for (std::size_t k = 0; k < kCandidates.size(); ++k) {
      found[k] += HasOutsideQuotes(line, SeparatorChar(kCandidates[k])) ? 1 : 0;
    }
  }
  std::size_t best = 0;
  for (std::size_t k = 1; k < kCandidates.size(); ++k) {
    if (found[k] > found[best]) best = k;
  }
  // A tab or comma on a line or two among blanks is not the separator.
  return found[best] * 2 > counted ? kCandidates[best] : FieldSeparator::kBlanks;
}

std::string_view SeparatorName(FieldSeparator separator) {
  switch (separator) {
    case FieldSeparator::kComma:
      return "comma";
    case FieldSeparator::kSemicolon:
      return "semicolon";
    case FieldSeparator::kTab:
      return "tab";
    case FieldSeparator::kBlanks:
      break;
  }
  return "blank";
}

std::vector<std::string> SplitFields(std::string_view line, FieldSeparator separator) {
  const bool blanks = separator == FieldSeparator::kBlanks;
  const char split = SeparatorChar(separator);
  const auto isSeparator = [&](char c) { return blanks ? IsBlank(c) : c == split; };
  std::vector<std::string> fields;
  std::size_t at = 0;
  if (blanks) {
    line = TrimmedBlanks(line);
    if (line.empty()) return fields;
  }
  while (true) {
    while (at < line.size() && IsBlank(line[at]) && !isSeparator(line[at])) ++at;
    std::string field;
    if (at < line.size() && line[at] == '"') {
      // A quoted field runs to the quote that is not doubled; what follows
      // it up to the separator is kept as written.
      ++at;
      while (at < line.size()) {
        if (line[at] == '"' && at + 1 < line.size() && line[at + 1] == '"') {
          field += '"';
          at += 2;
        } else if (line[at] == '"') {
          ++at;
          break;
        } else {
          field += line[at++];
        }
      }
    }
    const std::size_t rest = at;
    while (at < line.size() && !isSeparator(line[at])) ++at;
    field += line.substr(rest, at - rest);
    fields.emplace_back(TrimmedBlanks(field));
    if (at >= line.size()) return fields;
    if (blanks) {
      while (at < line.size() && IsBlank(line[at])) ++at;
    } else {
      ++at;
    }
  }
}
