#include "results/target_list_section.h"

#include <gtest/gtest.h>

#include "results/fake_documents.h"

namespace varlo {
namespace {

TEST(TargetListSection, WithoutReferencesHoldsOneKeyPerLineInListOrderAndAnEmptyLine) {
  cTargetList targets;
  AddTarget(targets, "", "CHAT", {{.page = 1}, {.page = 2}});
  AddTarget(targets, "", "100%", {{.page = 1}});
  AddTarget(targets, "", "ANE", {{.page = 3}});
  ShowInOrder(targets, {"CHAT", "100%", "ANE"});
  StringSink out;
  WriteTargetList(targets, false, out);
  EXPECT_EQ(out.Bytes(), "CHAT\r\n100%\r\nANE\r\n\r\n");
}

TEST(TargetListSection, GivesAReferenceAtEveryChangeOfPageFolioOrSide) {
  struct Case {
    const char* what;
    std::vector<Occurrence> occurrences;
    const char* expected;
  };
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

TEST(TargetListSection, ACorpusTargetNamesItsDocumentAfterTheCount) {
  cTargetList targets;
  AddTarget(targets, "chronique 100%.rtf | /corpus/", "ROI", {{.page = 12, .folio = 3, .side = 1}});
  AddTarget(targets, "", "REINE", {{.page = 1, .folio = 1}});
  ShowInOrder(targets, {"ROI", "REINE"});
  StringSink out;
  WriteTargetList(targets, true, out);
  EXPECT_EQ(out.Bytes(),
            "ROI\t1\tchronique 100%.rtf\tp0012\tf0003V\r\n"
            "REINE\t1\tp0001\tf0001R\r\n"
            "\r\n");
}

}  // namespace
}  // namespace varlo
