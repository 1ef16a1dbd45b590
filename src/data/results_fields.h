#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// How the fields of a results file's lines are separated, and the fields of
// one line. A field may be put in double quotes (a doubled quote inside
// stands for one), so that it can hold the separator: "Wed, Feb 26, 1997".
// Blanks around a field are not part of it.
enum class FieldSeparator { kComma, kSemicolon, kTab, kBlanks };

// The separator of the lines (blank lines and '#' lines are passed over):
// of tab, semicolon and comma outside quotes, the one found on the most
// lines (the earlier of those on a tie), when that is more than half of
// them; otherwise runs of blanks.
[[nodiscard]] FieldSeparator DetectSeparator(std::span<const std::string_view> lines);

// "comma", "semicolon", "tab", "blank".
[[nodiscard]] std::string_view SeparatorName(FieldSeparator separator);

[[nodiscard]] std::vector<std::string> SplitFields(std::string_view line, FieldSeparator separator);

// `s` without blanks and tabs at either end.
[[nodiscard]] std::string_view TrimmedBlanks(std::string_view s);
