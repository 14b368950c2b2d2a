// The one JSON writer: strings escaped in full and kept valid UTF-8, and objects and arrays
// written with their commas in place however they nest.
#include "json/json_writer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace holdem::json {
namespace {

TEST(JsonWriter, StringsAreEscapedAndStayUtf8) {
  struct Case {
    std::string_view text, json;
  };
  const Case kCases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
      {"tab\tline\n\x01", "\"tab\\tline\\n\\u0001\""},
      {std::string_view("nul\0\x1f\r", 6), "\"nul\\u0000\\u001f\\r\""},  // every control character
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},                                // kept as it is
      {"bad\xff\xc3", "\"bad\\ufffd\\ufffd\""},       // a stray byte and a cut sequence
      {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // an encoded surrogate
  };
  for (const Case& c : kCases) {
    std::string out;
    appendString(out, c.text);
    EXPECT_EQ(out, c.json) << c.text;
  }
}

TEST(JsonWriter, CommasWhereverObjectsAndArraysNest) {
  Writer out;
  out.beginObject().key("a").value(1).key("empty").beginArray().endArray();
  out.key("list").beginArray().value("x").beginObject().key("k\"").value(true).endObject();
  out.beginArray().value(std::int64_t{-9007199254740993}).null().endArray().endArray();
  out.key("none").value(std::optional<double>()).key("half").value(std::optional<double>(0.5));
  out.endObject();
  EXPECT_EQ(out.text(),
            "{\"a\":1,\"empty\":[],\"list\":[\"x\",{\"k\\\"\":true},[-9007199254740993,null]],"
            "\"none\":null,\"half\":0.500000}");
}

}  // namespace
}  // namespace holdem::json
