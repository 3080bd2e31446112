/*
 * Checks how program arguments, given in UTF-8, are joined into one command line in code page
 * 1252. The result is optional: it has no value when some argument cannot be converted. The last
 * test feeds the line to ParseCommandLine to show that quoting and parsing agree.
 */
#include "app/command_line_text.h"

#include <gtest/gtest.h>

#include "app/startup_options.h"

namespace varlo {
namespace {

TEST(JoinArguments, JoinsWithBlanksAndQuotesWhatHoldsABlank) {
  struct Case {
    std::vector<std::string> arguments;
    std::string expected;
  };
  // A blank causes quoting but a tab does not. An empty argument becomes a pair of quotes, or it
  // would vanish from the line. In the last row the two bytes C3 A9 become E9, and the three of
  // the euro sign become 80.
  const Case cases[] = {
      {{}, ""},
      {{"a.rtf"}, "a.rtf"},
      {{"-L", "x.lng", "a.rtf"}, "-L x.lng a.rtf"},
      {{"-L", "Mes langues/x y.lng"}, "-L \"Mes langues/x y.lng\""},
      {{"-s2x", "de la"}, "-s2x \"de la\""},
      {{"a\tb"}, "a\tb"},
      {{"-L", "", "a.rtf"}, "-L \"\" a.rtf"},
      {{"d\xC3\xA9j\xC3\xA0.rtf", "\xE2\x82\xAC"}, "d\xE9j\xE0.rtf \x80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoinArguments(c.arguments), c.expected) << "expected [" << c.expected << "]";
  }
}

TEST(JoinArguments, RejectsWhatCodePage1252CannotHold) {
  EXPECT_EQ(JoinArguments({"-L", "\xC4\x80.lng"}), std::nullopt);  // U+0100
  // One bad argument rejects the whole line, even after a good one.
  EXPECT_EQ(JoinArguments({"a.rtf", "\xFF"}), std::nullopt);       // not UTF-8
  EXPECT_EQ(JoinArguments({"\xE4\xB8\xAD.rtf"}), std::nullopt);    // U+4E2D
}

TEST(JoinArguments, SkipsTheProgramName) {
  char program[] = "/opt/varlo/varlo";
  char option[] = "-F";
  char path[] = "/home/me/Mes lettres/\xC3\xA9t\xC3\xA9.rtf";
  char* argv[] = {program, option, path, nullptr};
  EXPECT_EQ(JoinArguments(3, argv), "-F \"/home/me/Mes lettres/\xE9t\xE9.rtf\"");
  // A count of 1 means the program name alone, which gives an empty line and not a failure.
  EXPECT_EQ(JoinArguments(1, argv), "");
}

TEST(JoinArguments, EachArgumentReadsBackAsOneToken) {
  const std::optional<std::string> line =
      JoinArguments({"-L", "", "-s2x", "de la", "/home/me/Mes lettres/lettre 1.rtf"});
  ASSERT_TRUE(line.has_value());
  StartupOptions options;
  ParseCommandLine(options, *line);
  // Without its quotes the empty argument would be lost, and -L could take -s2x for its file name.
  EXPECT_EQ(options.languageFile, "");
  ASSERT_TRUE(options.searchStrings.has_value());
  ASSERT_EQ(options.searchStrings->size(), 1u);
  EXPECT_EQ(options.searchStrings->front()->text, "de la");
  EXPECT_EQ(options.searchStrings->front()->position, WordEnd);
  EXPECT_TRUE(options.searchStrings->front()->exclude);
  EXPECT_EQ(options.startDocument, "/home/me/Mes lettres/lettre 1.rtf");
}

}  // namespace
}  // namespace varlo
