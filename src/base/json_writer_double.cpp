// JsonWriter::Double on its own: the shortest form that reads back as the same
// double needs the floating-point std::to_chars, which the web edition's C++
// library lacks (nothing there writes a double).

#include <charconv>
#include <cmath>
#include <iterator>

#include "base/json_writer.h"

JsonWriter& JsonWriter::Double(double value) {
  if (!std::isfinite(value)) return Null();
  Separate();
  char text[32];
  const std::to_chars_result end = std::to_chars(std::begin(text), std::end(text), value);
  out_.append(text, end.ptr);
  return *this;
}
