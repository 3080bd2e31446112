/*
 * Checks how JsonString quotes, escapes and converts code page 1252 text to UTF-8, and how
 * JsonUtf8String escapes text already in UTF-8.
 */
#include "results/json_string.h"

#include <gtest/gtest.h>

namespace varlo {
namespace {

struct JsonCase {
  const char* text;
  const char* json;
};

TEST(JsonString, EscapesWhatJsonRequiresAndConvertsFromCodePage1252) {
  const JsonCase cases[] = {
      {"", "\"\""},
      {"a \"quoted\" word", "\"a \\\"quoted\\\" word\""},
      {"C:\\textes", "\"C:\\\\textes\""},
      {"\n\r\t", "\"\\n\\r\\t\""},
      {"\x01\x1F\x7F", "\"\\u0001\\u001f\x7F\""},
      {"\xE9t\xE9 \x80 \x85 \x9C", "\"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xE2\x80\xA6 \xC5\x93\""},
      {"/", "\"/\""},
  };
  for (const JsonCase& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
  // The explicit length keeps the zero byte in the view; built from the bare literal, it would end
  // after "a".
  EXPECT_EQ(JsonString(std::string_view("a\0b", 3)), "\"a\\u0000b\"");
}

TEST(JsonString, TakesUtf8AsItIs) {
  EXPECT_EQ(JsonUtf8String("/corpus/\xC3\xA9t\xC3\xA9\t1.txt"), "\"/corpus/\xC3\xA9t\xC3\xA9\\t1.txt\"");
}

}  // namespace
}  // namespace varlo
