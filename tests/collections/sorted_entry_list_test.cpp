/*
 * Checks how SortedEntryList orders, trims, compares and removes entries, and when it reports
 * itself changed. Two comparisons are at work: sorting and adding documents ignore case, while
 * typed text is turned down only if the trimmed text is there exactly. Filling the list leaves
 * Changed() false; the adding, replacing and removing calls tested here set it.
 */
#include "collections/sorted_entry_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varlo {
namespace {

using Entries = std::vector<std::string>;

TEST(SortedEntryList, FillingSortsIgnoringCaseAndKeepsTheOrderOfEqualEntries) {
  // In Latin-1, C9 and E9 are the capital and small e acute, so that pair counts as equal just as
  // "A" and "a" do. Equal entries stay as given: "A" before "a", but "b" before "B".
  const SortedEntryList list({"b", "A", "\xC9t\xE9", "a", "B", "\xE9t\xE9", "c"});
  EXPECT_EQ(list.Entries(), (Entries{"A", "a", "b", "B", "c", "\xC9t\xE9", "\xE9t\xE9"}));
  EXPECT_FALSE(list.Changed());
}

TEST(SortedEntryList, TypedTextCanBeAddedWhenTrimmedItIsNewExactly) {
  const SortedEntryList list({"de la", "roi"});
  struct Case {
    const char* typed;
    bool addable;
  };
  // Blanks and tabs go from both ends first, so "  de la\t" is already in the list and " \t " is
  // nothing at all. "De la" differs in case and " ro" is merely the start of "roi"; both are new.
  const Case cases[] = {
      {"", false},     {" \t ", false},    {"de la", false}, {"  de la\t", false},
      {"De la", true}, {"de l\xE0", true}, {"reine", true},  {" ro", true},
  };
  for (const Case& c : cases) EXPECT_EQ(list.CanAdd(c.typed), c.addable) << "typed: \"" << c.typed << "\"";
}

TEST(SortedEntryList, AddingTrimsAndPlacesInOrderAfterEqualEntries) {
  SortedEntryList list({"alpha", "gamma"});
  EXPECT_EQ(list.AddTyped("  beta \t"), 1u);
  EXPECT_TRUE(list.Changed());
  // AddTyped returns the index where the text landed: "Alpha" takes 1 and pushes "beta" to 2 and
  // "gamma" to 3, which leaves 4 for "omega".
  EXPECT_EQ(list.AddTyped("Alpha"), 1u) << "a text differing only in case goes after its equal";
  EXPECT_EQ(list.AddTyped("omega"), 4u);
  EXPECT_EQ(list.Entries(), (Entries{"alpha", "Alpha", "beta", "gamma", "omega"}));
}

TEST(SortedEntryList, ReplacingKeepsThePlaceWithoutSortingAgain) {
  SortedEntryList list({"alpha", "beta", "gamma"});
  list.ReplaceWithTyped(0, " zeta ");
  EXPECT_EQ(list.Entries(), (Entries{"zeta", "beta", "gamma"}));
  EXPECT_TRUE(list.Changed());
  // Index 3 is one past the last of three entries; the call changes no entry.
  list.ReplaceWithTyped(3, "ignored");
  EXPECT_EQ(list.Entries(), (Entries{"zeta", "beta", "gamma"}));
}

TEST(SortedEntryList, DocumentsAreAddedOnceIgnoringCase) {
  SortedEntryList list({"/docs/Lettre.rtf"});
  // Names are checked against the list and against those just added, so two of the five go in. The
  // spelling that came first stays.
  list.AddDocuments(
      {"/docs/acte.rtf", "/DOCS/LETTRE.RTF", "/docs/\xC9t\xE9.txt", "/docs/ACTE.rtf", "/docs/\xE9t\xE9.TXT"});
  EXPECT_EQ(list.Entries(), (Entries{"/docs/acte.rtf", "/docs/Lettre.rtf", "/docs/\xC9t\xE9.txt"}));
  EXPECT_TRUE(list.Changed());
}

TEST(SortedEntryList, AnAddWhoseDialogWasCancelledStillMarksTheListChanged) {
  SortedEntryList list({"/docs/acte.rtf"});
  list.AddDocuments({});
  EXPECT_TRUE(list.Changed());
  EXPECT_EQ(list.Entries(), Entries{"/docs/acte.rtf"});
}

TEST(SortedEntryList, RemovingTellsWhichEntryNowStandsWhereTheFirstRemovedOneStood) {
  struct Case {
    std::vector<std::size_t> selected;
    Entries left;
    // The lowest removed index if an entry still stands there, otherwise nothing. Removing 3 and 1
    // leaves "c" at 1; removing 3 and 4 leaves three entries and none at 3.
    std::optional<std::size_t> current;
  };
  const Case cases[] = {
      {{1, 2}, {"a", "d", "e"}, 1},             // two adjacent entries
      {{3, 1}, {"a", "c", "e"}, 1},             // apart, selected in any order
      {{3, 4}, {"a", "b", "c"}, std::nullopt},  // the last ones
      {{0, 1, 2, 3, 4}, {}, std::nullopt},
      {{2, 2, 9}, {"a", "b", "d", "e"}, 2},  // repeats and indices past the end
      {{}, {"a", "b", "c", "d", "e"}, std::nullopt},
  };
  for (const Case& c : cases) {
    // A fresh list for each case, so Changed() comes from this one removal, even when the
    // selection is empty.
    SortedEntryList list({"a", "b", "c", "d", "e"});
    EXPECT_EQ(list.RemoveSelected(c.selected), c.current);
    EXPECT_EQ(list.Entries(), c.left);
    EXPECT_TRUE(list.Changed());
  }
}

}  // namespace
}  // namespace varlo
