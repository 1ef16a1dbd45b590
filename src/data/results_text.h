#pragma once

#include <string>
#include <string_view>
#include <vector>

// The bytes of a results file as text: UTF-8 with or without a byte order
// mark, or UTF-16 (little or big endian) with one, as a spreadsheet's
// "Unicode text" export writes it. UTF-16 becomes UTF-8, so every later step
// reads one encoding.
struct ResultsText {
  std::string text;           // UTF-8, without the byte order mark
  std::string_view encoding;  // "UTF-8", "UTF-8 with BOM", "UTF-16 LE", "UTF-16 BE"
  std::string reason;         // why the bytes are not text; empty when they are
};

[[nodiscard]] ResultsText DecodeResultsText(std::string_view bytes);

// The lines of a text, ended by LF, CRLF or a lone CR (old Macintosh files),
// without their ends; line k of the file is element k - 1. A text that ends
// with a line end has no empty line after it.
[[nodiscard]] std::vector<std::string_view> SplitResultsLines(std::string_view text);
