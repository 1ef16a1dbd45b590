#include "base/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

std::string StringJson(std::string_view text) {
  JsonWriter json;
  json.String(text);
  return json.Text();
}

TEST(JsonWriter, EscapesEveryClassOfByte) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"", R"("")"},
      {"Tesk 'Cash 5' ~ {[/]}", R"("Tesk 'Cash 5' ~ {[/]}")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\n\r\t", R"("\n\r\t")"},
      // Control characters without a short escape in our writer, including backspace and form feed.
      {std::string("\x00\x01\x07\x08\x0c\x1b\x1f", 7), R"("\u0000\u0001\u0007\u0008\u000c\u001b\u001f")"},
      {"\x7f", R"("\u007f")"},
      {"\xa0\xa9\xe9\xff", "\"\xc2\xa0\xc2\xa9\xc3\xa9\xc3\xbf\""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringJson(c.text), c.json) << "text of " << c.text.size() << " bytes";
}

TEST(JsonWriter, WritesTheCodePageRowAt0x80AsItsCharacters) {
  std::string row;
  for (int c = 0x80; c < 0xa0; ++c) row += static_cast<char>(c);
  // The five bytes the code page leaves unassigned keep their own value (U+0081, U+008D, ...).
  EXPECT_EQ(StringJson(row),
            "\"€\xc2\x81‚ƒ„…†‡ˆ‰Š‹Œ\xc2\x8dŽ\xc2\x8f"
            "\xc2\x90‘’“”•–—˜™š›œ\xc2\x9džŸ\"");
}

TEST(JsonWriter, NestsObjectsAndArraysWithCommasBetweenMembersOnly) {
  JsonWriter json;
  json.BeginObject();
  json.Key("empty").BeginObject().EndObject();
  json.Key("none").BeginArray().EndArray();
  json.Key("rows").BeginArray();
  json.BeginObject().Key("id").Int(1).Key("on").Bool(true).EndObject();
  json.BeginObject().Key("id").Int(-32768).Key("on").Bool(false).Key("at").Null().EndObject();
  json.BeginArray().Int(0).BeginArray().EndArray().String("x").EndArray();
  json.EndArray();
  json.Key("big").Int(INT64_MIN);
  json.EndObject();
  EXPECT_EQ(json.Text(),
            R"({"empty":{},"none":[],"rows":[{"id":1,"on":true},{"id":-32768,"on":false,"at":null},)"
            R"([0,[],"x"]],"big":-9223372036854775808})");
}

TEST(JsonWriter, KeepsKeysInTheOrderWrittenAndEscapesThem) {
  JsonWriter json;
  json.BeginObject().Key("z").Int(1).Key("a").Int(2).Key("m\"\x80").Int(3).EndObject();
  EXPECT_EQ(json.Text(), "{\"z\":1,\"a\":2,\"m\\\"\xe2\x82\xac\":3}");
}

TEST(JsonWriter, WritesOneValueAtTheTopLevel) {
  JsonWriter array;
  array.BeginArray().Int(255).Int(0).Int(7).EndArray();
  EXPECT_EQ(array.Text(), "[255,0,7]");
  JsonWriter scalar;
  scalar.Null();
  EXPECT_EQ(scalar.Text(), "null");
}

TEST(JsonWriter, WritesDoublesThatReadBackExactlyAndNullForWhatJsonCannotHold) {
  JsonWriter json;
  json.BeginArray().Double(0.1).Double(-2.5).Double(3.0).Double(1e-5).Double(1.0 / 3.0);
  json.Double(std::numeric_limits<double>::infinity()).Double(std::nan("")).EndArray();
  EXPECT_EQ(json.Text(), "[0.1,-2.5,3,1e-05,0.3333333333333333,null,null]");
}

}  // namespace
