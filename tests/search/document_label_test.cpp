// Document labels and the paths they give back.
#include <gtest/gtest.h>

#include "search/document_label.h"

namespace varlo {
namespace {

struct LabelCase {
  const char* path;
  const char* label;
};

TEST(DocumentLabel, BothWays) {
  // The directory keeps its trailing slash, so the way back is directory plus file name: "corpus/"
  // and "acte.txt". A path without directory still gets the separator, with nothing after it.
  const LabelCase cases[] = {
      {"/home/ana/corpus/Chronique.rtf", "Chronique.rtf | /home/ana/corpus/"},
      {"corpus/acte.txt", "acte.txt | corpus/"},
      {"lettre.rtf", "lettre.rtf | "},
      {"/lettre.rtf", "lettre.rtf | /"},
      {"/a b/c d.rtf", "c d.rtf | /a b/"},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(DocumentLabel(c.path), c.label) << c.path;
    EXPECT_EQ(LabelToPath(c.label), c.path) << c.label;
  }
}

TEST(DocumentLabel, FileNamePart) {
  EXPECT_EQ(LabelFileName("acte.txt | /d/"), "acte.txt");
  EXPECT_EQ(LabelFileName("acte.txt"), "acte.txt");
  // A label without separator is taken as a bare file name.
  EXPECT_EQ(LabelToPath("acte.txt"), "acte.txt");
}

}  // namespace
}  // namespace varlo
