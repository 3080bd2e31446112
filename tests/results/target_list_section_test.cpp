/*
 * Checks the list section of a result, which has one line per target. A line holds the key and,
 * when references are wanted, the number of occurrences, the document's name if the target has a
 * label, and the references. FormatTargetLine returns one line without its line end;
 * WriteTargetList sends the lines to a sink in list order, ends each with \r\n and closes with an
 * empty line.
 */
#include "results/target_list_section.h"

#include <gtest/gtest.h>

#include "results/fake_documents.h"
#include "results/reference_format.h"

namespace varlo {
namespace {

TEST(TargetListSection, WithoutReferencesHoldsOneKeyPerLineInListOrderAndAnEmptyLine) {
  cTargetList targets;
  AddTarget(targets, "", "CHAT", {{.page = 1}, {.page = 2}});
  AddTarget(targets, "", "100%", {{.page = 1}});
  AddTarget(targets, "", "ANE", {{.page = 3}});
  // This order is not alphabetical, so a section that sorted the keys by itself would fail.
  ShowInOrder(targets, {"CHAT", "100%", "ANE"});
  StringSink out;
  WriteTargetList(targets, false, 1, out);
  EXPECT_EQ(out.Bytes(), "CHAT\r\n100%\r\nANE\r\n\r\n");
}

TEST(TargetListSection, GivesAReferenceAtEveryChangeOfPageFolioOrSide) {
  struct Case {
    const char* what;
    std::vector<Occurrence> occurrences;
    const char* expected;
  };
  // The number counts occurrences, while a reference is given only where the place differs from
  // that of the occurrence just before. Two occurrences on page 4 and one on page 5 thus give 3
  // and two references, and a return to the recto is listed again. The first occurrence always
  // gives one, even with page, folio and side all 0.
  const std::vector<Case> cases = {
      {"recto, verso, recto again",
       {{.page = 1, .folio = 2, .side = 0}, {.page = 1, .folio = 2, .side = 1}, {.page = 1, .folio = 2, .side = 0}},
       "LE\t3\tp0001\tf0002R\tp0001\tf0002V\tp0001\tf0002R"},
      {"a run on one side gives one reference",
       {{.page = 4, .folio = 7, .side = 1}, {.page = 4, .folio = 7, .side = 1}, {.page = 5, .folio = 7, .side = 1}},
       "LE\t3\tp0004\tf0007V\tp0005\tf0007V"},
      {"before every mark", {{}, {}}, "LE\t2\tp0000\tf0000R"},
      {"a new folio on the same page",
       {{.page = 2, .folio = 3}, {.page = 2, .folio = 4}},
       "LE\t2\tp0002\tf0003R\tp0002\tf0004R"},
  };
  for (const Case& c : cases) {
    cTargetList targets;
    EXPECT_EQ(FormatTargetLine(AddTarget(targets, "", "LE", c.occurrences), true), c.expected) << c.what;
  }
}

// A line of many thousand bytes, built a few thousand at a time, loses and
// repeats none of its references.
TEST(TargetListSection, ALineOfManyReferencesHoldsEveryOne) {
  std::vector<Occurrence> occurrences;
  std::string expected = "LE\t3000";
  // Every page occurs twice in a row, so 3000 occurrences must give 1500 references.
  for (int page = 0; page < 1500; ++page) {
    occurrences.push_back({.page = page, .folio = page % 3});
    occurrences.push_back({.page = page, .folio = page % 3});
    expected += "\t" + FormatReference(page, page % 3, 0);
  }
  cTargetList targets;
  EXPECT_EQ(FormatTargetLine(AddTarget(targets, "", "LE", occurrences), true), expected);
}

TEST(TargetListSection, ACorpusTargetNamesItsDocumentAfterTheCount) {
  cTargetList targets;
  // Only the part of the label before " | " is printed, and a target with an empty label gets no
  // document field at all.
  AddTarget(targets, "chronique 100%.rtf | /corpus/", "ROI", {{.page = 12, .folio = 3, .side = 1}});
  AddTarget(targets, "", "REINE", {{.page = 1, .folio = 1}});
  ShowInOrder(targets, {"ROI", "REINE"});
  StringSink out;
  WriteTargetList(targets, true, 1, out);
  EXPECT_EQ(out.Bytes(),
            "ROI\t1\tchronique 100%.rtf\tp0012\tf0003V\r\n"
            "REINE\t1\tp0001\tf0001R\r\n"
            "\r\n");
}

// Lines are built in pieces on several threads: a list long enough for
// many pieces, closed by their number of targets or by one target's many
// occurrences, reads the same line by line whatever the threads.
TEST(TargetListSection, ALongListIsWrittenLineByLineInListOrderOnAnyNumberOfThreads) {
  cTargetList targets;
  for (int t = 0; t < 3000; ++t) {
    std::vector<Occurrence> occurrences(static_cast<std::size_t>(t % 7 + 1));
    for (std::size_t k = 0; k < occurrences.size(); ++k) occurrences[k] = {.page = t, .folio = static_cast<int>(k)};
    // All 40000 occurrences share one place, so the line itself stays short: the count and a
    // single reference.
    if (t == 1500) occurrences.assign(40000, {.page = 9});
    AddTarget(targets, "", "K" + std::to_string(t), occurrences);
  }
  for (const bool references : {false, true}) {
    std::string expected;
    // Built one target at a time from FormatTargetLine, so this loop checks how the pieces are
    // joined; what a line holds is checked by the tests above.
    for (std::size_t t = 0; t < targets.size(); ++t) expected += FormatTargetLine(targets[t], references) + "\r\n";
    expected += "\r\n";
    for (const int threads : {1, 2, 7}) {
      StringSink out;
      WriteTargetList(targets, references, threads, out);
      EXPECT_EQ(out.Bytes(), expected) << threads << " threads, references " << references;
    }
  }
}

}  // namespace
}  // namespace varlo
