/*
 * Checks the list file that records each application of a rule. A GenorLog is opened on a path,
 * handed to VariantClosure, and closed before the test reads the bytes back; GenerateVariants does
 * the same under a fixed name in the folder it is given. Each line holds the word, the from, the
 * to, the result, the rule's level and the position, separated by tabs and ended by CR LF.
 */
#include "orthography/genor_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "orthography/genor_closure.h"
#include "search/genor_generation.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

// A fresh folder per test, so that tests may run side by side.
class GenorLogTest : public ::testing::Test {
 protected:
  test::TempFolder folder_;
};

// Positions count from 1: PH at bytes 0 and 8 of PHOTOGRAPHE is listed as 1 and 9. In FOTOGRAPHE,
// one byte shorter, the second PH is at 8.
TEST_F(GenorLogTest, ListsEveryApplicationDuplicatesIncluded) {
  const GenorRules rules{.rules = {{1, "PH", "F", "1"}}};
  GenorLog log;
  ASSERT_TRUE(log.Open(folder_.Path() / "list.txt"));
  const VariantClosureResult closure = VariantClosure(rules, "PHOTOGRAPHE", 1, &log);
  EXPECT_TRUE(log.Close());
  EXPECT_EQ(closure.words.size(), 4u);
  // The second pass takes its words from the last in order to the first,
  // and FOTOGRAFE is listed again although it is already known.
  EXPECT_EQ(test::ReadFileBytes(folder_.Path() / "list.txt"),
            "PHOTOGRAPHE\tPH\tF\tFOTOGRAPHE\t1\t1\r\n"
            "PHOTOGRAPHE\tPH\tF\tPHOTOGRAFE\t1\t9\r\n"
            "PHOTOGRAFE\tPH\tF\tFOTOGRAFE\t1\t1\r\n"
            "FOTOGRAPHE\tPH\tF\tFOTOGRAFE\t1\t8\r\n");
}

// An empty replacement leaves two tabs in a row. The level written is the rule's own: the second
// closure runs at level 3 but lists 1. Only the last S of ROSES is followed by a blank, so
// position 3 is not listed.
TEST_F(GenorLogTest, ListsARuleWithoutReplacementAndItsLevel) {
  const GenorRules rules{.rules = {{3, "S", "", "X+1=' '"}, {1, "A", "A", "1"}}};
  GenorLog log;
  ASSERT_TRUE(log.Open(folder_.Path() / "list.txt"));
  EXPECT_EQ(VariantClosure(rules, "ROSES", 3, &log).words, (std::vector<std::string>{"ROSE", "ROSES"}));
  EXPECT_TRUE(log.Close());
  EXPECT_EQ(test::ReadFileBytes(folder_.Path() / "list.txt"), "ROSES\tS\t\tROSE\t3\t5\r\n");

  // Opening the same path again starts the file afresh. The rule that turns BAR into itself adds
  // no word, yet its application is listed.
  ASSERT_TRUE(log.Open(folder_.Path() / "list.txt"));
  EXPECT_EQ(VariantClosure(rules, "BAR", 3, &log).words, (std::vector<std::string>{"BAR"}));
  EXPECT_TRUE(log.Close());
  EXPECT_EQ(test::ReadFileBytes(folder_.Path() / "list.txt"), "BAR\tA\tA\tBAR\t1\t2\r\n");
}

// The list owns its one cArrow through a unique_ptr, so each call gives strings that no other
// generation has touched.
cArrowList OneString(const char* compared) {
  cArrowList strings;
  strings.push_back(std::make_unique<cArrow>());
  strings.back()->SetValue(compared);
  return strings;
}

// The fourth argument asks for the list to be saved. Each saving run replaces the file, so PHARE's
// list holds nothing of PHOTO's.
TEST_F(GenorLogTest, EachGenerationReplacesTheGenorList) {
  const GenorRules rules{.rules = {{1, "PH", "F", "1"}}};
  const std::filesystem::path list = folder_.Path() / kGenorListFileName;
  EXPECT_EQ(GenorListPath(folder_.Path()), list);

  cArrowList photo = OneString("PHOTO");
  const GenerationOutcome first = GenerateVariants(photo, rules, 1, true, folder_.Path());
  EXPECT_EQ(first.added, 1u);
  EXPECT_FALSE(first.genorListFailed);
  EXPECT_EQ(test::ReadFileBytes(list), "PHOTO\tPH\tF\tFOTO\t1\t1\r\n");

  cArrowList phare = OneString("PHARE");
  EXPECT_FALSE(GenerateVariants(phare, rules, 1, true, folder_.Path()).genorListFailed);
  EXPECT_EQ(test::ReadFileBytes(list), "PHARE\tPH\tF\tFARE\t1\t1\r\n");

  // With no variant the list is emptied all the same.
  cArrowList mot = OneString("MOT");
  EXPECT_FALSE(GenerateVariants(mot, rules, 1, true, folder_.Path()).genorListFailed);
  EXPECT_EQ(test::ReadFileBytes(list), "");

  // Without saving the list is left as it was.
  cArrowList again = OneString("PHOTO");
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the generation runs.
  std::ofstream(list, std::ios::binary) << "earlier\r\n";
  const GenerationOutcome unsaved = GenerateVariants(again, rules, 1, false, folder_.Path());
  EXPECT_EQ(unsaved.added, 1u);
  EXPECT_FALSE(unsaved.genorListFailed);
  EXPECT_EQ(test::ReadFileBytes(list), "earlier\r\n");
}

// The list is a by-product: failing to write it sets genorListFailed, but FOTO still joins PHOTO
// in the strings. The absent folder is not created either.
TEST_F(GenorLogTest, AListThatCannotBeWrittenIsReportedAndVariantsStillCome) {
  const GenorRules rules{.rules = {{1, "PH", "F", "1"}}};
  cArrowList strings = OneString("PHOTO");
  const GenerationOutcome outcome = GenerateVariants(strings, rules, 1, true, folder_.Path() / "absent");
  EXPECT_TRUE(outcome.genorListFailed);
  EXPECT_EQ(outcome.added, 1u);
  EXPECT_EQ(strings.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "absent"));

  GenorLog log;
  EXPECT_FALSE(log.Open(folder_.Path() / "absent" / "list.txt"));
  EXPECT_FALSE(log.IsOpen());
  // Writing to a log that did not open must be harmless, since a closure may be handed one; the
  // failure shows again in Close.
  log.Write("PHOTO", rules.rules[0], "FOTO", 0);
  EXPECT_FALSE(log.Close());
}

}  // namespace
}  // namespace varlo
