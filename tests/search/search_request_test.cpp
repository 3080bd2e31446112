// How the option fields of a request are set from the Find dialog.
#include <gtest/gtest.h>

#include "search/search_request.h"

namespace varlo {
namespace {

// Checks that a SearchRequest gets the right options by either way of setting them:
// SetOrthography, which derives four flags from the orthography alone, and SetFieldsFromDialog,
// which turns the dialog's choices and what is open into a request. Both are driven by tables with
// a fresh request for each row, so no row depends on another, and a failure prints the row's
// orthography or name. A last test checks that NumberStrings orders the strings by their place in
// the list.
TEST(SearchRequest, OrthographySetsItsDerivedFlags) {
  struct Derived {
    Orthography orthography;
    bool upperCase, substitute, generate, skipSymbols;
  };
  const Derived cases[] = {
      {Orthography::Identical, false, false, false, false},
      {Orthography::Upper, true, false, false, true},
      {Orthography::Modified, true, true, false, true},
      {Orthography::Generated, true, true, true, true},
  };
  for (const Derived& c : cases) {
    SearchRequest request;
    request.SetOrthography(c.orthography);
    EXPECT_EQ(request.upperCase, c.upperCase) << int(c.orthography);
    EXPECT_EQ(request.substitute, c.substitute) << int(c.orthography);
    EXPECT_EQ(request.generate, c.generate) << int(c.orthography);
    EXPECT_EQ(request.skipSymbols, c.skipSymbols) << int(c.orthography);
  }
}

// The choices and the two open flags are the input. Fields with no expected value here are checked
// against the choices themselves in the loop.
struct DialogCase {
  const char* name;
  FindDialogChoices choices;
  bool documentOpen;
  bool corpusOpen;
  // Expected:
  bool useCorpus;
  bool allStrings;
  bool inOrder;
  ResultForm resultForm;
  bool showSymbols;
};

// Starts from the default choices, so a row states just what it changes. The parameter is a plain
// function pointer, so the lambdas passed in cannot capture anything.
FindDialogChoices Choices(void (*change)(FindDialogChoices&)) {
  FindDialogChoices choices;
  change(choices);
  return choices;
}

TEST(SearchRequest, FieldsFromTheDialog) {
  const DialogCase cases[] = {
      {"defaults", FindDialogChoices(), true, false, false, false, false, ResultForm::Modified, false},
      {"checked but disabled all strings", Choices([](FindDialogChoices& c) { c.allChecked = true; }), true, false,
       false, false, false, ResultForm::Modified, false},
      {"enabled all strings and order", Choices([](FindDialogChoices& c) {
         c.context = Context::Sentence;
         // The row above sets allChecked without allEnabled and gets false. Here allEnabled is
         // set, allChecked keeps its default, and allStrings comes out true.
         c.allEnabled = c.orderEnabled = c.orderChecked = true;
       }),
       true, false, false, true, true, ResultForm::Modified, false},
      {"generated as orthography", Choices([](FindDialogChoices& c) {
         c.orthography = Orthography::Generated;
         // Has no effect here: Generated orthography gives the Modified result form, and
         // showSymbols stays false with it.
         c.symbols = true;
       }),
       true, false, false, false, false, ResultForm::Modified, false},
      {"upper case as orthography", Choices([](FindDialogChoices& c) { c.orthography = Orthography::Upper; }), true,
       false, false, false, false, ResultForm::Upper, true},
      {"result form chosen", Choices([](FindDialogChoices& c) {
         c.asOrthography = false;
         c.result = ResultForm::Identical;
       }),
       true, false, false, false, false, ResultForm::Identical, true},
      {"modified result hides symbols", Choices([](FindDialogChoices& c) {
         c.asOrthography = false;
         // Orthography and result form differ on purpose: showSymbols follows the Modified result,
         // while skipSymbols follows the Identical orthography and is false.
         c.orthography = Orthography::Identical;
         c.result = ResultForm::Modified;
       }),
       true, false, false, false, false, ResultForm::Modified, false},
      {"corpus when no document is open", FindDialogChoices(), false, true, true, false, false, ResultForm::Modified,
       false},
      {"corpus checked", Choices([](FindDialogChoices& c) { c.corpus = true; }), true, true, true, false, false,
       ResultForm::Modified, false},
      {"corpus not checked", FindDialogChoices(), true, true, false, false, false, ResultForm::Modified, false},
      {"corpus checked but none open", Choices([](FindDialogChoices& c) { c.corpus = true; }), true, false, false,
       false, false, ResultForm::Modified, false},
  };
  for (const DialogCase& c : cases) {
    SearchRequest request;
    // Starts as true so that a row expecting false fails if the field is left unwritten.
    request.useCorpus = true;
    request.rightSort = true;  // cleared before being set
    // The corpus is used when one is open and either it was chosen or no document is open.
    SetFieldsFromDialog(request, c.choices, c.documentOpen, c.corpusOpen);
    EXPECT_EQ(request.useCorpus, c.useCorpus) << c.name;
    EXPECT_EQ(request.allStrings, c.allStrings) << c.name;
    EXPECT_EQ(request.inOrder, c.inOrder) << c.name;
    EXPECT_EQ(request.resultForm, c.resultForm) << c.name;
    EXPECT_EQ(request.showSymbols, c.showSymbols) << c.name;
    EXPECT_EQ(request.orthography, c.choices.orthography) << c.name;
    EXPECT_EQ(request.skipSymbols, c.choices.orthography != Orthography::Identical) << c.name;
    EXPECT_EQ(request.context, c.choices.context) << c.name;
    EXPECT_EQ(request.ignoreSeparators, c.choices.separators) << c.name;
    EXPECT_EQ(request.rightSort, c.choices.rightSort) << c.name;
    EXPECT_EQ(request.generationLevel, c.choices.generationLevel) << c.name;
  }
}

TEST(SearchRequest, DialogNumbersTheStrings) {
  cArrowList strings;
  for (int k = 0; k < 3; ++k) strings.push_back(std::make_unique<cArrow>());
  // A number already there must be replaced: 7 becomes 2, the string's index.
  strings[2]->order = 7;
  NumberStrings(strings);
  EXPECT_EQ(strings[0]->order, 0);
  EXPECT_EQ(strings[1]->order, 1);
  EXPECT_EQ(strings[2]->order, 2);
}

}  // namespace
}  // namespace varlo
