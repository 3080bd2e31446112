// How a search given on the command line sets the option fields of a request.
#include <gtest/gtest.h>

#include "app/command_line_search.h"

namespace varlo {
namespace {

// Returns options holding one search string. The emplace must come first, because the push
// dereferences the optional list.
StartupOptions WithStrings(const char* text) {
  StartupOptions options;
  options.searchStrings.emplace();
  auto s = std::make_unique<cArrow>();
  s->SetValue(text);
  options.searchStrings->push_back(std::move(s));
  return options;
}

// The request starts out used: it has an old string, a Sentence context, a filter and
// saveGenerations on. The test separates what a command line search overwrites from what it leaves
// alone.
TEST(CommandLineSearch, ReplacesTheStringsAndSetsTheFields) {
  StartupOptions options = WithStrings("chat");
  options.orthography = Orthography::Generated;
  options.generationLevel = 3;
  options.ignoreSeparators = true;
  options.allStrings = true;
  options.inOrder = true;
  options.rightSort = true;
  SearchRequest request;
  request.strings.push_back(std::make_unique<cArrow>());
  request.context = Context::Sentence;
  request.saveGenerations = true;
  AddFilterPatterns(request.filters, "N:Nom=^PRE");
  request.filterNames = "Nom";

  // The third argument decides whether the option fields are set and is what the call returns; the
  // fourth ends up in useCorpus.
  ASSERT_TRUE(TakeCommandLineSearch(request, options, true, true));
  // The strings are handed over to the request, so the optional is empty afterwards. The single
  // string left below is "chat": the old one was replaced, not added to.
  EXPECT_FALSE(options.searchStrings.has_value());
  ASSERT_EQ(request.strings.size(), 1u);
  EXPECT_EQ(request.strings[0]->text, "chat");
  EXPECT_TRUE(request.useCorpus);
  EXPECT_EQ(request.orthography, Orthography::Generated);
  EXPECT_TRUE(request.generate);
  EXPECT_EQ(request.generationLevel, 3);
  EXPECT_TRUE(request.ignoreSeparators);
  // No option here names a context, yet Sentence becomes Text: the call resets this field.
  EXPECT_EQ(request.context, Context::Text);
  EXPECT_TRUE(request.allStrings);
  EXPECT_TRUE(request.inOrder);
  EXPECT_TRUE(request.rightSort);
  EXPECT_TRUE(request.resultAsOrthography);
  // With resultAsOrthography on, the form follows the orthography, and Generated maps to Modified.
  // Symbols are then off.
  EXPECT_EQ(request.resultForm, ResultForm::Modified);
  EXPECT_FALSE(request.showSymbols);
  EXPECT_TRUE(request.saveGenerations);
  EXPECT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filterNames, "Nom");
}

// When asOrthography is on, the result form is derived from the orthography and the given
// resultForm is ignored; when it is off, the given form is kept.
TEST(CommandLineSearch, ResultForm) {
  struct Case {
    Orthography orthography;
    bool asOrthography;
    ResultForm resultForm;
    ResultForm expectedForm;
    bool expectedSymbols;
  };
  // Each row gives a form and an orthography that differ, so taking the wrong one fails. In the
  // first, Modified wins over Upper; in the fourth, Identical is kept although the orthography is
  // Modified. Symbols are expected for every form but Modified.
  const Case cases[] = {
      {Orthography::Modified, true, ResultForm::Upper, ResultForm::Modified, false},
      {Orthography::Upper, true, ResultForm::Identical, ResultForm::Upper, true},
      {Orthography::Identical, true, ResultForm::Modified, ResultForm::Identical, true},
      {Orthography::Modified, false, ResultForm::Identical, ResultForm::Identical, true},  // -I
      {Orthography::Identical, false, ResultForm::Modified, ResultForm::Modified, false},  // -W2
  };
  for (const Case& c : cases) {
    StartupOptions options = WithStrings("chat");
    options.orthography = c.orthography;
    options.resultAsOrthography = c.asOrthography;
    options.resultForm = c.resultForm;
    SearchRequest request;
    ASSERT_TRUE(TakeCommandLineSearch(request, options, true, false));
    EXPECT_FALSE(request.useCorpus);
    EXPECT_EQ(request.resultForm, c.expectedForm) << int(c.orthography) << ' ' << int(c.resultForm);
    EXPECT_EQ(request.showSymbols, c.expectedSymbols) << int(c.orthography) << ' ' << int(c.resultForm);
  }
}

// With the third argument false the strings still move into the request, but the fields stay: the
// orthography remains Identical although the options say Upper, and the context remains Word.
TEST(CommandLineSearch, WithNothingToSearchOnlyInstallsTheStrings) {
  StartupOptions options = WithStrings("chat");
  options.orthography = Orthography::Upper;
  SearchRequest request;
  request.SetOrthography(Orthography::Identical);
  request.context = Context::Word;
  EXPECT_FALSE(TakeCommandLineSearch(request, options, false, false));
  ASSERT_EQ(request.strings.size(), 1u);
  EXPECT_FALSE(options.searchStrings.has_value());
  EXPECT_EQ(request.orthography, Orthography::Identical);
  EXPECT_EQ(request.context, Context::Word);
}

}  // namespace
}  // namespace varlo
