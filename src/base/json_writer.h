#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A compact JSON text, written value by value: objects keep their keys in the
// order written and the writer places the commas. Strings are the program's
// single-byte code page 1252 text, written as UTF-8; quotes, backslashes and
// control characters are escaped.
//   JsonWriter json;
//   json.BeginObject().Key("op").String("Blit").Key("x").Int(220).EndObject();
//   json.Text() == R"({"op":"Blit","x":220})"
class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // Names the member of the open object whose value is written next.
  JsonWriter& Key(std::string_view key);
  JsonWriter& String(std::string_view text);
  JsonWriter& Int(std::int64_t value);
  // The shortest decimal that reads back as the same double; null for an
  // infinity or NaN, which JSON cannot write.
  JsonWriter& Double(double value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  const std::string& Text() const { return out_; }

 private:
  // Places the comma that separates this value or key from the previous one.
  void Separate();
  void Open(char bracket);
  void Close(char bracket);

  std::string out_;
  // One entry per open object or array: whether it has a member yet.
  std::vector<bool> hasMember_;
  bool afterKey_ = false;
};
