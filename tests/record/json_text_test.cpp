// Every trace line must be valid JSON, whatever bytes a name holds.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "shell/trace/json_text.h"

namespace {

// The text starts empty, so the result is exactly what AppendJsonString adds, including both
// quotes.
std::string Quoted(const std::string& text) {
  std::string out;
  trace::AppendJsonString(out, text);
  return out;
}

struct EscapeCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* what;
  // A std::string, because one case contains a NUL byte and has to give its length.
  std::string text;
  std::string written;  // the exact JSON text
  std::string reads;    // what a JSON reader gets back
};

class JsonEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonEscapeTest, WritesValidJsonThatReadsBackAsMeant) {
  const EscapeCase& c = GetParam();
  const std::string json = Quoted(c.text);
  // The exact text pins the form of the escapes; parsing it with a separate library then shows
  // that it is valid JSON.
  EXPECT_EQ(json, c.written);
  nlohmann::json parsed;
  // This has to be an ASSERT: after a failed parse the value is still null, and get<std::string>()
  // would throw.
  ASSERT_NO_THROW(parsed = nlohmann::json::parse(json)) << json;
  EXPECT_EQ(parsed.get<std::string>(), c.reads);
}

const EscapeCase kCases[] = {
    {"plain", "man5.bmp", "\"man5.bmp\"", "man5.bmp"},
    {"quote_and_backslash", "a\"b\\c", "\"a\\\"b\\\\c\"", "a\"b\\c"},
    {"named_controls", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\"", "\b\f\n\r\t"},
    {"other_controls", std::string("\x00\x01\x1f", 3), "\"\\u0000\\u0001\\u001f\"",
     std::string("\x00\x01\x1f", 3)},
    {"delete_is_allowed", "\x7f", "\"\x7f\"", "\x7f"},
    {"valid_utf8_passes", "h\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xb6",
     "\"h\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xb6\"", "h\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xb6"},
    {"stray_continuation", "a\x80z", "\"a\\u0080z\"", "a\xc2\x80z"},
    {"cut_off_sequence", "a\xe2\x82", "\"a\\u00e2\\u0082\"", "a\xc3\xa2\xc2\x82"},
    {"overlong_nul", "\xc0\x80", "\"\\u00c0\\u0080\"", "\xc3\x80\xc2\x80"},
    {"overlong_three_bytes", "\xe0\x80\xaf", "\"\\u00e0\\u0080\\u00af\"",
     "\xc3\xa0\xc2\x80\xc2\xaf"},
    {"surrogate", "\xed\xa0\x80", "\"\\u00ed\\u00a0\\u0080\"", "\xc3\xad\xc2\xa0\xc2\x80"},
    {"past_unicode", "\xf4\x90\x80\x80", "\"\\u00f4\\u0090\\u0080\\u0080\"",
     "\xc3\xb4\xc2\x90\xc2\x80\xc2\x80"},
    {"latin1_byte", "caf\xe9", "\"caf\\u00e9\"", "caf\xc3\xa9"},
};

INSTANTIATE_TEST_SUITE_P(Strings, JsonEscapeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(JsonTextTest, ObjectsAndArraysGetTheirSeparators) {
  trace::Json j;
  j.Open('{').Key("a").Value(int64_t{1}).Key("b").Open('[').Value(true).Value("x").Close(']');
  // The comma before "c" shows that closing the inner array returns to the state of the outer
  // object, which already has members.
  j.Key("c").Null().Close('}');
  EXPECT_EQ(j.Take(), "{\"a\": 1, \"b\": [true, \"x\"], \"c\": null}");
}

}  // namespace
