/*
 * Produces the same list section in two ways and compares the bytes. One way puts every target in
 * a single list, sorts it and writes it with WriteTargetList. The other makes one run per
 * document, hands the runs to TargetRuns, which holds them in memory or puts them aside in a file,
 * and merges them with WriteTargetRuns. The form given to TargetRuns carries the sort code and the
 * choice of references, and each run is made with that same form.
 */
#include "results/target_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/fake_documents.h"
#include "results/target_list_section.h"
#include "search/target_order.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

using test::TempFolder;

struct Word {
  std::string key;
  std::vector<Occurrence> occurrences;
};
// The targets of one document. Its place in the vector serves as the id of its run in AddRuns.
struct LabelWords {
  std::string label;
  std::vector<Word> words;
};

// Keys that share their starts and their ends, beyond eight bytes too,
// bytes above 127 (which the right sort takes as signed), a key that ends
// another after a byte of 128, the same key under several labels, and a
// line longer than a file run's buffer.
std::vector<LabelWords> Documents() {
  std::vector<Occurrence> turning;
  // The page changes at every occurrence, so each one gives a reference of at least 13 bytes with
  // its tabs, and the line passes half a million bytes.
  for (int page = 0; page < 40000; ++page) turning.push_back({.page = page, .folio = page / 2, .side = page % 2});
  // The literal "\x80" "A" is written in two parts because A is a hex digit and would otherwise be
  // read as part of the escape.
  return {
      {"b.txt | /corpus/", {{"CHAT", {{.page = 1}}}, {"CHANTER", {{.page = 2}, {.page = 3}}}, {"\xC9T\xC9", {{}}}}},
      {"a.txt | /corpus/", {{"CHAT", {{.page = 4, .folio = 1, .side = 1}}}, {"PARLER", {{.page = 5}}}}},
      {"c.txt | /other/", {{"LE", turning}, {"CHAT", {{}}}, {"ETE", {{.page = 9}}}, {"CHA", {{.page = 6}}}}},
      {"a.txt | /corpus/b/", {{"\xC9T\xC9", {{.page = 7}}}, {"LE", {{.page = 8}}}}},
      {"d.txt | /corpus/",
       {{"CHANTERAIENT", {{.page = 1}}}, {"ANTERAIENT", {{.page = 2}}}, {"CHANTERONS", {{.page = 3}}},
        {"A", {{.page = 4}}}, {"\x80" "A", {{.page = 5}}}, {"CHANTERAIT", {{.page = 6}}}}},
      {"e.txt | /corpus/",
       {{"CHANTERAIENT", {{.page = 7}}}, {"A", {{.page = 8}}}, {"CHANTERONS", {{.page = 9}}},
        {"PLANTERAIENT", {{.page = 10}}}, {"CHANTERAIS", {{.page = 11}}}}},
  };
}

// Every target of `documents` in one list.
void FillOneList(const std::vector<LabelWords>& documents, cTargetList& targets) {
  for (const LabelWords& document : documents) {
    for (const Word& word : document.words) AddTarget(targets, document.label, word.key, word.occurrences);
  }
}

// The list section as one list of every target, sorted by `code`, gives it.
std::string OneListSection(const std::vector<LabelWords>& documents, const TargetRunForm& form) {
  cTargetList targets;
  FillOneList(documents, targets);
  SortTargets(targets, form.sortCode, false);
  StringSink out;
  WriteTargetList(targets, form.references, 1, out);
  return out.Bytes();
}

// The list lives for one round only, so a run must not depend on it once it has been added.
void AddRuns(const std::vector<LabelWords>& documents, TargetRuns& runs) {
  for (uint32_t id = 0; id < documents.size(); ++id) {
    cTargetList targets;
    for (const Word& word : documents[id].words) AddTarget(targets, documents[id].label, word.key, word.occurrences);
    runs.Add(MakeTargetRun(targets, id, runs.Form()), documents[id].label);
  }
}

TEST(TargetRuns, MergedRunsWriteTheListOfOneSortedList) {
  const std::vector<LabelWords> documents = Documents();
  TempFolder folder;
  for (const int code : {SortKeyUp, SortRightKeyUp}) {
    for (const bool references : {true, false}) {
      const TargetRunForm form{.sortCode = code, .references = references};
      // CHAT stands under three labels, so the bytes agree only if the merge puts equal keys in
      // the same order as SortTargets does.
      const std::string expected = OneListSection(documents, form);
      // Held in memory, every run put aside on its own, and two at a time.
      for (const std::size_t held : {RunSpill::kDefaultHeldBytes, std::size_t{0}, std::size_t{100}}) {
        TargetRuns runs(form, {.heldBytes = held, .folder = folder.Path()});
        AddRuns(documents, runs);
        StringSink out;
        WriteTargetRuns(runs, out);
        EXPECT_EQ(out.Bytes(), expected) << "code " << code << ", references " << references << ", held " << held;
        // The second pass has to start every run from its beginning again, those in the file
        // included.
        StringSink again;
        WriteTargetRuns(runs, again);
        EXPECT_EQ(again.Bytes(), expected) << "the runs can be written twice";
      }
    }
  }
}

TEST(TargetRuns, CountTheTargetsAndOccurrencesOfEveryRun) {
  TempFolder folder;
  // With 0 bytes held the runs are put aside, and the totals must still count them.
  TargetRuns runs({.sortCode = SortKeyUp}, {.heldBytes = 0, .folder = folder.Path()});
  AddRuns(Documents(), runs);
  cTargetList targets;
  FillOneList(Documents(), targets);
  EXPECT_EQ(runs.Targets(), targets.size());
  EXPECT_EQ(runs.Occurrences(), targets.TotalOccurrences());
}

TEST(TargetRuns, TheFileOfTheRunsPutAsideGoesWithThem) {
  TempFolder folder;
  {
    TargetRuns runs({.sortCode = SortKeyUp}, {.heldBytes = 0, .folder = folder.Path()});
    AddRuns(Documents(), runs);
    EXPECT_EQ(folder.FileNames().size(), 1u) << "one file holds every run put aside";
  }
  // Checked after the block, once the destructor of the runs has done its work.
  EXPECT_TRUE(folder.FileNames().empty());
}

TEST(TargetRuns, WithoutAFolderTheRunsGoToTheSystemsTempFolder) {
  TempFolder folder;
  // POSIX systems commonly take the temporary folder from TMPDIR; pointing it at the test's own
  // folder makes the file visible to FileNames.
  const test::ScopedVariable temp("TMPDIR", folder.Path().c_str());
  {
    TargetRuns runs({.sortCode = SortKeyUp}, {.heldBytes = 0, .folder = {}});
    AddRuns(Documents(), runs);
    EXPECT_EQ(folder.FileNames().size(), 1u);
  }
  EXPECT_TRUE(folder.FileNames().empty());
}

TEST(TargetRuns, RunsStayInMemoryWhereNoFileCanBeMade) {
  TempFolder folder;
  const TargetRunForm form{.sortCode = SortRightKeyUp};
  // The folder "absent" is never created, so no file can be made in it, although 0 held bytes asks
  // for every run to be put aside. The failure must not lose a run or change the list.
  TargetRuns runs(form, {.heldBytes = 0, .folder = folder.Path() / "absent"});
  AddRuns(Documents(), runs);
  StringSink out;
  WriteTargetRuns(runs, out);
  EXPECT_EQ(out.Bytes(), OneListSection(Documents(), form));
}

}  // namespace
}  // namespace varlo
