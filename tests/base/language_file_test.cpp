/*
 * Checks the steps that turn the bytes of a language file into entries: cutting the contents into
 * lines, taking the language code from a header line, and splitting a quoted message line into
 * source and translation. The functions are called directly on literal input, so the tests share
 * no state and can run in any order. Where a test walks a table of cases, a failed check prints
 * the input of its case.
 */
#include "base/language_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace varlo {
namespace {

using Lines = std::vector<std::string_view>;

TEST(LanguageFileLines, SkipsEmptyAndCommentLinesAndCutsLineEnds) {
  struct Case {
    // An owning string, because two cases hold a NUL: they pass their length explicitly, as a
    // plain literal would end at that byte.
    std::string contents;
    Lines lines;
  };
  const Case cases[] = {
      {"", {}},
      {"Varlo:eng:\r\na\r\n", {"Varlo:eng:", "a"}},
      {"Varlo:eng:\na\n", {"Varlo:eng:", "a"}},
      {"a\nlast without break", {"a", "last without break"}},
      {"; comment\r\n\r\n\n;\r\n\rafter CR\r\nb\r\n", {"b"}},
      {" ; not a comment\n", {" ; not a comment"}},
      // A CR or NUL inside a line ends it; the rest of the line is lost.
      {"a\rb\nc", {"a", "c"}},
      {std::string("a\0b\nc", 5), {"a", "c"}},
      {std::string("\0b\nc", 4), {"c"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageFileLines(c.contents), c.lines) << c.contents;
  }
}

TEST(LanguageFileLines, ReadsLongLinesInPiecesOf127Bytes) {
  const std::string visible126(126, 'x');
  // 126 visible bytes fit with either line end.
  EXPECT_EQ(LanguageFileLines(visible126 + "\r\nb"), (Lines{visible126, "b"}));
  EXPECT_EQ(LanguageFileLines(visible126 + "\nb"), (Lines{visible126, "b"}));

  // The pieces are 127 a, then 127 of the 130 b, then the 3 b left over with "cc". No byte is lost
  // at a cut, but each piece counts as a line of its own.
  const std::string longer = std::string(127, 'a') + std::string(130, 'b') + "cc";
  EXPECT_EQ(LanguageFileLines(longer + "\r\nd"), (Lines{std::string(127, 'a'), std::string(127, 'b'), "bbbcc", "d"}));
}

TEST(LanguageHeaderCode, IsTheTextBetweenVarloAndTheNextColon) {
  struct Case {
    std::string_view line;
    // An empty code and no code differ: "Varlo::" is a header whose code is empty, while
    // "Varlo:eng" lacks the second colon and is no header.
    std::optional<std::string_view> code;
  };
  const Case cases[] = {
      {"Varlo:eng:English", "eng"},      {"Varlo:eng:", "eng"},
      {"Varlo:deu:Deutsch:mehr", "deu"}, {"Varlo::", ""},
      {"Varlo:eng", std::nullopt},       {"Varlo:", std::nullopt},
      {"varlo:eng:", std::nullopt},      {" Varlo:eng:", std::nullopt},
      {"Varlo;eng:", std::nullopt},      {"\"Mots\"=\"Words\"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageHeaderCode(c.line), c.code) << c.line;
  }
}

TEST(ReadMessageLine, NeedsBothTextsQuotedAroundAnEqualsSign) {
  struct Case {
    std::string_view line;
    std::string_view source;  // empty: the line is no message
    std::string_view translation;
  };
  const Case cases[] = {
      {R"("Mots : "="Words: ")", "Mots : ", "Words: "},
      {R"("Mots : "="Words: " and this is ignored)", "Mots : ", "Words: "},
      {R"("a"="b"="c")", "a", "b"},
      {R"("a"="b)", "", ""},
      {R"("a"=b")", "", ""},
      {R"("a" ="b")", "", ""},
      {R"("a"= "b")", "", ""},
      {R"("a""b")", "", ""},
      {R"("a")", "", ""},
      {R"("a)", "", ""},
      {R"(")", "", ""},
      {R"(""="b")", "", ""},
      {R"("a"="")", "", ""},
      {R"(a"="b")", "", ""},
  };
  for (const Case& c : cases) {
    const std::optional<MessageLine> message = ReadMessageLine(c.line);
    // An empty source can mark the refused lines because a message with an empty source is itself
    // refused, as the case ""="b" shows.
    if (c.source.empty()) {
      EXPECT_FALSE(message) << c.line;
    } else {
      ASSERT_TRUE(message) << c.line;
      EXPECT_EQ(message->source, c.source) << c.line;
      EXPECT_EQ(message->translation, c.translation) << c.line;
    }
  }
}

}  // namespace
}  // namespace varlo
