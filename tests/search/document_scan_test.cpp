// What a scan finds: separators, contexts, position rules, exclusion, all
// strings, order, orthographies, symbols and the keys of the targets.
#include <gtest/gtest.h>

#include "scan_helpers.h"

namespace varlo::test {
namespace {

// One text scanned with one request. `expected` is compared in order: targets by key, and the
// starts of a target as they were recorded. Thus "parlerpar." gives 2 before 0, because RL is
// complete before PARLE, which begins earlier.
struct ScanCase {
  const char* name;
  std::string text;
  std::vector<StringSpec> strings;
  Options options;
  std::vector<Found> expected;
};

// Starts from the default Options. The parameter is a plain function pointer, so the lambdas
// passed here cannot capture.
Options With(void (*change)(Options&)) {
  Options options;
  change(options);
  return options;
}

const Options kUpper;
// Word separators no longer break a match, so LECHAT is found at 0 in "le chat.", but sentence
// separators still do: "le. chat." gives nothing.
const Options kIgnoringSeparators = With([](Options& o) { o.ignoreSeparators = true; });
// A match may run from word to word here without ignoreSeparators, because only a separator that
// closes the sentence breaks it.
const Options kSentence = With([](Options& o) { o.context = Context::Sentence; });
// A sentence counts only when each of the strings was met in it. In "le chat dort. le chien et le
// chat." the CHAT at 3 is dropped because its sentence has no CHIEN, while 17 and 29 are kept.
const Options kSentenceAll = With([](Options& o) {
  o.context = Context::Sentence;
  o.allStrings = true;
});
// The first match of each string in a sentence must follow the order numbers. "loup chien loup."
// passes with LOUP 0 and CHIEN 1, because the first matches are at 0 and 5; the second LOUP at 11
// is not tested but is still recorded.
const Options kSentenceInOrder = With([](Options& o) {
  o.context = Context::Sentence;
  o.inOrder = true;
});
// The word is the unit for exclusion: with A wanted and B excluded, "ab ac." loses AB and keeps
// AC.
const Options kWord = With([](Options& o) { o.context = Context::Word; });
const Options kWordIgnoring = With([](Options& o) {
  o.context = Context::Word;
  o.ignoreSeparators = true;
});
// Sentence separators are run across too, so a key can hold one: CHATDORT gives "CHAT. DORT".
const Options kParagraph = With([](Options& o) { o.context = Context::Paragraph; });

// The option constants must stand above this table, since objects in one file are initialised in
// order and the table copies them. In the failed attempts, "aaab." breaks AAB at the third a, and
// the search must try again from 1, where it matches. With WordStart that new start is refused, as
// 1 is not the beginning of the word.
const ScanCase kCases[] = {
    // Separators are never compared.
    {"string holding a space", "le chat.", {{"LE CHAT"}}, kIgnoringSeparators, {}},
    {"separators reset the strings", "le chat.", {{"LECHAT"}}, kUpper, {}},
    {"ignoring separators runs across words", "le chat.", {{"LECHAT"}}, kIgnoringSeparators, {{"LE CHAT", {0}}}},
    {"key as written without symbols",
     "le chat.",
     {{"LECHAT"}},
     With([](Options& o) {
       // The match covers both words, yet the key as written is "lechat": without shown symbols
       // this form drops the space, which the upper-case form in the case above keeps.
       o.ignoreSeparators = true;
       o.resultForm = ResultForm::Identical;
     }),
     {{"lechat", {0}}}},
    {"a sentence separator still resets", "le. chat.", {{"LECHAT"}}, kIgnoringSeparators, {}},
    {"context Mot resets at every separator", "le chat.", {{"LECHAT"}}, kWordIgnoring, {}},
    {"context Phrase runs across words", "le chat.", {{"LECHAT"}}, kSentence, {{"LE CHAT", {0}}}},
    {"context Phrase stops at the sentence", "le. chat.", {{"LECHAT"}}, kSentence, {}},
    {"context Paragraphe runs across sentences", "le chat. dort\n", {{"CHATDORT"}}, kParagraph, {{"CHAT. DORT", {3}}}},

    // All strings, exclusion and order.
    {"all strings: a sentence with one of them records nothing",
     "le chat dort. le chien et le chat.",
     {{"CHAT"}, {"CHIEN"}},
     kSentenceAll,
     {{"CHAT", {29}}, {"CHIEN", {17}}}},
    {"exclusion in context Mot", "ab ac.", {{"A"}, {"B", Anywhere, true}}, kWord, {{"AC", {3}}}},
    {"exclusion has no effect under Texte", "ab.", {{"A"}, {"B", Anywhere, true}}, kUpper, {{"AB", {0, 1}}}},
    {"in order",
     "le loup et le chien. le chien et le loup.",
     {{"LOUP", Anywhere, false, 0}, {"CHIEN", Anywhere, false, 1}},
     kSentenceInOrder,
     {{"CHIEN", {14}}, {"LOUP", {3}}}},
    {"in order tests only the first match of each string",
     "loup chien loup.",
     {{"LOUP", Anywhere, false, 0}, {"CHIEN", Anywhere, false, 1}},
     kSentenceInOrder,
     {{"CHIEN", {5}}, {"LOUP", {0, 11}}}},
    {"a match the word end rejects does not count for all strings",
     "perdu chat.",
     {{"ER", WordEnd}, {"CHAT"}},
     kSentenceAll,
     {}},
    {"a match the word end keeps counts for all strings",
     "parler chat.",
     {{"ER", WordEnd}, {"CHAT"}},
     kSentenceAll,
     {{"CHAT", {7}}, {"PARLER", {4}}}},

    // Strings written alike.
    {"strings written alike are each found for all strings",
     "le chat dort.",
     {{"CHAT"}, {"chat"}},
     kSentenceAll,
     {{"CHAT", {3}}}},
    {"a string written alike excludes", "le chat dort.", {{"CHAT"}, {"chat", Anywhere, true}}, kSentence, {}},
    {"strings written alike take the value in list order for in order",
     "le loup.",
     {{"LOUP", Anywhere, false, 1}, {"loup", Anywhere, false, 0}},
     kSentenceInOrder,
     {}},
    {"strings written alike keep their own position rules",
     "chat achat.",
     {{"CHAT", WordStart}, {"chat", WordEnd}},
     kUpper,
     {{"ACHAT", {6}}, {"CHAT", {0}}}},

    // Position rules.
    {"Fin de mot", "parler perdu.", {{"ER", WordEnd}}, kUpper, {{"PARLER", {4}}}},
    {"Milieu de mot", "parler arbre.", {{"AR", WordMiddle}}, kUpper, {{"PARLER", {1}}}},
    {"Début de mot", "arbre parler.", {{"AR", WordStart}}, kUpper, {{"ARBRE", {0}}}},
    {"Mot entier", "chat chaton.", {{"CHAT", WholeWord}}, kUpper, {{"CHAT", {0}}}},

    // Attempts that fail, and matches that do not overlap.
    {"an occurrence inside a failed attempt", "aaab.", {{"AAB"}}, kUpper, {{"AAAB", {1}}}},
    {"falling back twice", "abababc.", {{"ABABC"}}, kUpper, {{"ABABABC", {2}}}},
    {"the new start keeps the position rule", "aaab.", {{"AAB", WordStart}}, kUpper, {}},
    {"the new start takes its own word", "ab abac.", {{"ABAC", WordStart}}, kSentence, {{"ABAC", {3}}}},
    {"matches of one string do not overlap", "aaaa.", {{"AA"}}, kUpper, {{"AAAA", {0, 2}}}},
    {"two strings at one place make one occurrence", "parler.", {{"PAR"}, {"PARL"}}, kUpper, {{"PARLER", {0}}}},
    {"one start in two words makes two occurrences",
     "le chat.",
     {{"LE"}, {"LECHAT"}},
     kIgnoringSeparators,
     {{"LE", {0}}, {"LE CHAT", {0}}}},
    {"a start kept after one the word end rejects", "parler.", {{"PA", WordEnd}, {"PARLER"}}, kUpper,
     {{"PARLER", {0}}}},
    {"a start the word end rejects after one kept does not count for all strings",
     "parler chat.",
     {{"PA"}, {"PARL", WordEnd}, {"CHAT"}},
     kSentenceAll,
     {}},
    {"a start below one recorded before it is recorded, a start recorded before is not",
     "parlerpar.",
     {{"RL"}, {"PARLE"}, {"LE"}, {"LER"}, {"ERP"}},
     kUpper,
     {{"PARLERPAR", {2, 0, 3, 4}}}},

    // The end of the text.
    {"the last word without a separator is lost", "le chat", {{"CHAT"}}, kUpper, {}},
    {"a word followed by a separator is kept", "le chat dort", {{"CHAT"}}, kUpper, {{"CHAT", {3}}}},

    // Orthographies and symbols.
    {"symbols are passed over", "porte-plume.", {{"PORTEPLUME"}}, kUpper, {{"PORTEPLUME", {0}}}},
    {"shown symbols stay in the key",
     "porte-plume.",
     {{"PORTEPLUME"}},
     With([](Options& o) { o.showSymbols = true; }),
     {{"PORTE-PLUME", {0}}}},
    {"symbols are compared as written",
     "porte-plume.",
     {{"porteplume"}},
     With([](Options& o) { o.orthography = Orthography::Identical; }),
     {}},
    {"a symbol in the string as written",
     "porte-plume.",
     {{"porte-plume"}},
     With([](Options& o) {
       // The hyphen is compared here, so the string must hold it to match, yet the key leaves it
       // out because showSymbols is off.
       o.orthography = Orthography::Identical;
       o.resultForm = ResultForm::Identical;
     }),
     {{"porteplume", {0}}}},
    {"as written, case counts",
     "Chat chat.",
     {{"chat"}},
     With([](Options& o) { o.orthography = Orthography::Identical; }),
     {{"CHAT", {5}}}},
    {"upper case", "Chat chat.", {{"chat"}}, kUpper, {{"CHAT", {0, 5}}}},
    {"modified: pair",
     "Phare.",
     {{"fare"}},
     With([](Options& o) {
       // Under Modified the pair Ph is compared as F, so "fare" matches from 0, the place of the
       // P. The result form is chosen apart from the orthography and here shows the same
       // substitution in the key.
       o.orthography = Orthography::Modified;
       o.resultForm = ResultForm::Modified;
     }),
     {{"FARE", {0}}}},
    // A substitution that yields no string's first value is passed over
    // whole: no string begins inside it, and one may begin right after it.
    {"modified: no match begins inside a pair",
     "Phare phare.",
     {{"hare"}},
     With([](Options& o) { o.orthography = Orthography::Modified; }),
     {}},
    {"modified: a match begins right after a pair",
     "Phare phare.",
     {{"are"}},
     With([](Options& o) { o.orthography = Orthography::Modified; }),
     {{"PHARE", {2, 8}}}},
    {"modified: key as written",
     "Phare.",
     {{"fare"}},
     With([](Options& o) {
       // Matching still goes through the substitution, but the key is taken from the text, with Ph
       // and its capital kept.
       o.orthography = Orthography::Modified;
       o.resultForm = ResultForm::Identical;
     }),
     {{"Phare", {0}}}},
    {"modified: one-byte substitution of the upper case",
     "\xE9t\xE9.",
     {{"ETE"}},
     With([](Options& o) { o.orthography = Orthography::Modified; }),
     {{"\xC9T\xC9", {0}}}},
    {"upper case does not substitute", "\xE9t\xE9.", {{"ETE"}}, kUpper, {}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScanCase. Without it a failure would show the raw bytes of the case.
void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.name; }

class ScanCases : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanCases, FindsTheExpectedTargets) {
  const ScanCase& c = GetParam();
  const RuleTables tables = TestRules();
  SearchRequest request = MakeRequest(c.strings, c.options);
  cTargetList targets;
  Scan(tables, request, c.text, targets);
  EXPECT_EQ(Listed(targets), c.expected) << c.name << " in \"" << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Engine, ScanCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScanCase>& info) {
                           // GoogleTest accepts letters, digits and underscores in these names and
                           // wants them unique, so two cases whose names differ only in
                           // punctuation would clash. The cast matters for the accented letter of
                           // "Début": isalnum is undefined for negative values.
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace varlo::test
