#include "data/results_text.h"

#include <cstdint>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

ResultsText FromUtf16(std::string_view bytes, bool bigEndian) {
  ResultsText result;
  result.encoding = bigEndian ? "UTF-16 BE" : "UTF-16 LE";
  if (bytes.size() % 2 != 0) {
    result.reason =
        "the file is " + std::string(result.encoding) + " text cut off in the middle of a character";
    return result;
  }
  const auto unit = [&](std::size_t at) -> std::uint32_t {
    const auto first = static_cast<std::uint8_t>(bytes[at]);
    const auto second = static_cast<std::uint8_t>(bytes[at + 1]);
    return bigEndian ? (first << 8) | second : (second << 8) | first;
  };
  result.text.reserve(bytes.size() / 2);
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    std::uint32_t c = unit(at);
    if (c >= 0xD800 && c <= 0xDBFF && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00 &&
        unit(at + 2) <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
      at += 2;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      result.text.clear();
      result.reason = "the file is not valid " + std::string(result.encoding) +
                      " text (a lone surrogate at byte " + std::to_string(at + 2) + ")";
      return result;
    }
    AppendUtf8(result.text, c);
  }
  return result;
}

}  // namespace

ResultsText DecodeResultsText(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark))
    return {std::string(bytes.substr(kUtf8Mark.size())), "UTF-8 with BOM", {}};
  if (bytes.starts_with(kUtf16LeMark)) return FromUtf16(bytes.substr(2), false);
  if (bytes.starts_with(kUtf16BeMark)) return FromUtf16(bytes.substr(2), true);
  if (bytes.find('\0') != std::string_view::npos) {
    // Text with NUL bytes is UTF-16 without its mark (or not text at all).
    return {{}, "UTF-8", "the file holds NUL bytes: it is not text, or UTF-16 without a byte order mark"};
  }
  return {std::string(bytes), "UTF-8", {}};
}

std::vector<std::string_view> SplitResultsLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}
