/*
 * Checks ParseCommandLine, which splits one command line string into tokens and sets the fields of
 * a StartupOptions. Most rules are tested as tables of Case rows: ExpectParsed parses each line
 * into fresh options, and Describe turns the result into a short text naming only what differs
 * from the defaults. An empty expected text therefore means that the line left everything at its
 * default. The last two tests look at fields directly, for options set beforehand and for details
 * that Describe leaves out.
 */
#include "app/startup_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace varlo {
namespace {

// The options that differ from their defaults, in field order; texts in
// angle brackets so that blanks show.
std::string Describe(const StartupOptions& options) {
  // Comparing with a default object keeps the expected texts short and free of the default values
  // themselves.
  const StartupOptions defaults;
  std::ostringstream out;
  const auto text = [&](const char* name, const std::string& value, const std::string& fallback) {
    if (value != fallback) out << name << "=<" << value << "> ";
  };
  const auto number = [&](const char* name, int value, int fallback) {
    if (value != fallback) out << name << "=" << value << " ";
  };
  const auto flag = [&](const char* name, bool value, bool fallback) {
    if (value != fallback) out << name << "=" << (value ? "on" : "off") << " ";
  };
  text("start", options.startDocument, defaults.startDocument);
  text("language", options.languageFile, defaults.languageFile);
  text("rules", options.rulesFile, defaults.rulesFile);
  text("thesaurus", options.thesaurusFile, defaults.thesaurusFile);
  text("corpus", options.corpusFile, defaults.corpusFile);
  // Tested for presence, not content: a list that is present but empty would show as "strings=[]".
  if (options.searchStrings) {
    out << "strings=[";
    for (const auto& arrow : *options.searchStrings) {
      // Writes text, position and an X for exclusion, so "-S4X abc" appears as "<abc>4X;".
      out << "<" << arrow->text << ">" << arrow->position << (arrow->exclude ? "X" : "") << ";";
    }
    out << "] ";
  }
  number("orthography", static_cast<int>(options.orthography), static_cast<int>(defaults.orthography));
  number("level", options.generationLevel, defaults.generationLevel);
  flag("ignoreSeparators", options.ignoreSeparators, defaults.ignoreSeparators);
  flag("allStrings", options.allStrings, defaults.allStrings);
  flag("inOrder", options.inOrder, defaults.inOrder);
  flag("rightSort", options.rightSort, defaults.rightSort);
  flag("resultAsOrthography", options.resultAsOrthography, defaults.resultAsOrthography);
  number("resultForm", static_cast<int>(options.resultForm), static_cast<int>(defaults.resultForm));
  flag("showSymbols", options.showSymbols, defaults.showSymbols);
  text("filters", options.filterList, defaults.filterList);
  std::string described = out.str();
  // Each part ends in a blank; the last one is dropped so that the expected texts need none.
  if (!described.empty()) described.pop_back();
  return described;
}

struct Case {
  std::string commandLine;
  std::string expected;
};

// The options are made anew for each row, so no setting carries over from one line to the next.
// The command line goes into the failure message, since the loop hides which row failed.
void ExpectParsed(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    StartupOptions options;
    ParseCommandLine(options, c.commandLine);
    EXPECT_EQ(Describe(options), c.expected) << "command line [" << c.commandLine << "]";
  }
}

// A quote opens a quoted token only at the start of a token: x"a b" splits at the blank into x"a
// and b". Without a closing quote the token runs to the end of the line. Blanks are trimmed inside
// quotes too. An empty quoted token still counts as a value, so it replaces a document named
// earlier.
TEST(ParseCommandLine, TokensAndQuoting) {
  ExpectParsed({
      {"", ""},
      {"   ", ""},
      {"abc.rtf", "start=<abc.rtf>"},
      {"abc.rtf -L x.lng def.rtf", "start=<def.rtf> language=<x.lng>"},
      {"\t abc.rtf \r\n", "start=<abc.rtf>"},
      {"-L     x.lng", "language=<x.lng>"},
      {"\"/home/me/Mes lettres/a b.rtf\"", "start=</home/me/Mes lettres/a b.rtf>"},
      {"-F \"  a b.rtf  \" -P", "start=<a b.rtf> ignoreSeparators=on"},
      {"\"/home/me/a b.rtf -P", "start=</home/me/a b.rtf -P>"},
      {"\"a\"b c", "start=<c>"},
      {"x\"a b\"", "start=<b\">"},
      // A tab is trimmed from the ends of a token but does not part two tokens.
      {"a\tb.rtf", "start=<a\tb.rtf>"},
      {"-L\tx.lng", ""},
      // Bytes above 127 are letters of the code page, never blanks.
      {"\xE9t\xE9.rtf \xA0", "start=<\xA0>"},
      {"abc.rtf \"\"", ""},
      {"-L \"\" doc.rtf", "start=<doc.rtf>"},
  });
}

// An option takes the next token as its value even when that looks like an option: in "-O -L
// x.lng" the -O consumes -L, which leaves x.lng to be the document. The letter's case does not
// matter, and further letters in the same token, as in -Lfr, are ignored.
TEST(ParseCommandLine, OptionsWithValues) {
  // A value keeps its case, as Doc.RTF does.
  ExpectParsed({
      {"-F Doc.RTF", "start=<Doc.RTF>"},
      {"-f a.rtf b.rtf", "start=<b.rtf>"},
      {"-L Anglais.lng", "language=<Anglais.lng>"},
      {"-R My.rul", "rules=<My.rul>"},
      {"-T Noms.the", "thesaurus=<Noms.the>"},
      {"-C Lettres.cor", "corpus=<Lettres.cor>"},
      {"-O anything.txt", ""},
      {"-O -L x.lng", "start=<x.lng>"},
      {"-L -R", "language=<-R>"},
      {"-Lfr x.lng", "language=<x.lng>"},
      // Anything that is not an option is the document, the last one winning.
      {"-Z", "start=<-Z>"},
      {"-", "start=<->"},
      {"a.rtf -Zq", "start=<-Zq>"},
  });
}

// With no token left to serve as value, the option changes nothing, and a document named before it
// stays.
TEST(ParseCommandLine, ValueOptionStandingLastIsIgnored) {
  ExpectParsed({
      {"doc.rtf -F", "start=<doc.rtf>"},
      {"-L", ""},
      {"-R", ""},
      {"-T", ""},
      {"-C", ""},
      {"-O", ""},
      {"-S4X", ""},
  });
}

// The characters after S are read one by one: x sets exclusion, a usable digit replaces the
// position before it, and a 9 is passed over. So 13 gives 3, 29 gives 2 and 9 alone gives 0.
// Strings add up in the order given.
TEST(ParseCommandLine, SearchStrings) {
  ExpectParsed({
      {"-S abc", "strings=[<abc>0;]"},
      {"-s2x \"de la\"", "strings=[<de la>2X;]"},
      {"-S4X abc", "strings=[<abc>4X;]"},
      {"-S13 abc", "strings=[<abc>3;]"},
      {"-S9 abc", "strings=[<abc>0;]"},
      {"-S29 abc", "strings=[<abc>2;]"},
      {"-Sx1 Abc", "strings=[<Abc>1X;]"},
      {"-S -L", "strings=[<-L>0;]"},
      {"-S1 le -S4 Roi", "strings=[<le>1;<Roi>4;]"},
  });
}

// -M2 names the default, so it shows nothing, and neither a missing number nor 3 changes it.
// Generation wins over -M in either order: "-G3 -M1" and "-M1 -G3" give the same result. A -G
// without a level, or with 0, keeps the level already set, as "-G2 -G" shows.
TEST(ParseCommandLine, OrthographyAndGeneration) {
  ExpectParsed({
      {"-M0", "orthography=0"},
      {"-M1", "orthography=1"},
      {"-M2", ""},
      {"-M", ""},
      {"-M3", ""},
      {"-M0 -M1", "orthography=1"},
      {"-G", "orthography=3"},
      {"-G9", "orthography=3 level=9"},
      {"-G0", "orthography=3"},
      {"-G3 -M1", "orthography=3 level=3"},
      {"-M1 -G3", "orthography=3 level=3"},
      {"-G2 -G", "orthography=3 level=2"},
  });
}

// Order matters between -W and -I. -I sets form 0 and keeps the filters in capitals; a later -W
// puts the form back to its default but leaves the filters. A second -I replaces the filters of
// the first. A digit that -W does not know, such as 7, acts like -W alone.
TEST(ParseCommandLine, FlagsAndResultForm) {
  ExpectParsed({
      {"-P", "ignoreSeparators=on"},
      {"-A", "allStrings=on"},
      {"-D", "inOrder=on"},
      {"-E", "rightSort=on"},
      {"-Y", ""},
      {"-W", "resultAsOrthography=off"},
      {"-W0", "resultAsOrthography=off resultForm=0"},
      {"-W2", "resultAsOrthography=off resultForm=2"},
      {"-W2 -W", "resultAsOrthography=off"},
      {"-W7", "resultAsOrthography=off"},
      {"-W -Inom", "resultAsOrthography=off resultForm=0 filters=<NOM>"},
      {"-Inom -W", "resultAsOrthography=off filters=<NOM>"},
      {"-Inom:prenom", "resultForm=0 filters=<NOM:PRENOM>"},
      {"-I", "resultForm=0"},
      {"-Ia -Ib", "resultForm=0 filters=<B>"},
  });
}

// The blank that ends a token is gone before the cut. After "-F" and ten blanks, nine blanks
// remain, so 1024 - 9 = 1015 letters fit. With 1021 letters, " -P" just fits, as 1021 + 3 = 1024;
// with 1022 the P is lost, and the lone "-" left over becomes the document. After the opening
// quote of "x", the x, the closing quote and a blank take three bytes, leaving 1021.
TEST(ParseCommandLine, CutsTheLineAfterEachTokenTo1024Bytes) {
  const std::string a2000(2000, 'a');
  ExpectParsed({
      // The first bare token is cut from the whole line.
      {a2000, "start=<" + a2000 + ">"},
      {"\"" + a2000 + "\"", "start=<" + std::string(1024, 'a') + ">"},
      {"-F " + std::string(1030, 'b'), "start=<" + std::string(1024, 'b') + ">"},
      // Blanks before the next token count towards the cut.
      {"-F" + std::string(10, ' ') + std::string(1030, 'b'), "start=<" + std::string(1015, 'b') + ">"},
      {"-F " + std::string(1021, 'd') + " -P", "start=<" + std::string(1021, 'd') + "> ignoreSeparators=on"},
      {"-F " + std::string(1022, 'd') + " -P", "start=<->"},
      // Behind a quoted token the cut of the text after its opening quote holds too.
      {"\"x\" " + std::string(1030, 'e'), "start=<" + std::string(1021, 'e') + ">"},
  });
}

// Both fields start with values that differ from what a reset gives, so that a reset can be told
// from no change.
TEST(ParseCommandLine, EmptyLineChangesNothingButAnyOtherResetsOrthography) {
  StartupOptions options;
  options.orthography = Orthography::Identical;
  options.resultAsOrthography = false;
  ParseCommandLine(options, "");
  EXPECT_EQ(options.orthography, Orthography::Identical);
  EXPECT_FALSE(options.resultAsOrthography);

  // A single blank holds no token, yet it is enough to trigger the reset.
  ParseCommandLine(options, " ");
  EXPECT_EQ(options.orthography, Orthography::Modified);
  EXPECT_TRUE(options.resultAsOrthography);
}

// Covers the fields of a search string that Describe does not print.
TEST(ParseCommandLine, SearchStringIsEnteredTextWithOrderZero) {
  StartupOptions options;
  ParseCommandLine(options, "-S1 Roi -S2X \"de la\"");
  ASSERT_TRUE(options.searchStrings.has_value());
  ASSERT_EQ(options.searchStrings->size(), 2u);
  for (const auto& arrow : *options.searchStrings) {
    EXPECT_EQ(arrow->compared, arrow->text);
    EXPECT_EQ(arrow->order, 0);
    EXPECT_EQ(arrow->source, nullptr);
  }
  // Without -S there is no list at all, which a caller can tell apart from an empty one.
  EXPECT_FALSE(StartupOptions().searchStrings.has_value());
}

}  // namespace
}  // namespace varlo
