/*
 * Runs LoadCollectionAtStart on real paths in a temporary folder, then checks the collection, the
 * option string and the warnings the sink recorded. The option goes in as a variable that the call
 * empties, so the tests keep the path apart for their comparisons. GoogleTest builds the fixture
 * anew for each test, so folder, language tables and sink carry nothing over.
 */
#include "collections/load_at_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/recording_sink.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

using test::TempFolder;
using test::WriteFileBytes;

class LoadAtStartTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  LanguageTables language_;
  test::RecordingSink sink_;
};

TEST_F(LoadAtStartTest, AFileNamedOnTheCommandLineOpensAsIfJustOpened) {
  const std::string path = (folder_.Path() / "corpus.cor").string();
  // CR LF parts the two names and the last one has no line end; both must come out whole, with no
  // carriage return left on the first.
  WriteFileBytes(path, "/docs/acte.rtf\r\n/docs/lettre.rtf");
  Collection corpus(CollectionKind::Corpus, language_);
  std::string option = path;
  LoadCollectionAtStart(corpus, option, sink_, language_);
  EXPECT_EQ(corpus.Entries(), (std::vector<std::string>{"/docs/acte.rtf", "/docs/lettre.rtf"}));
  EXPECT_EQ(corpus.FileName(), path);
  EXPECT_TRUE(corpus.IsOpen());
  EXPECT_FALSE(corpus.IsChanged());
  EXPECT_EQ(corpus.MenuLevel(), CollectionMenuLevel::Open);
  EXPECT_EQ(option, "");
  EXPECT_TRUE(sink_.warnings.empty());
}

TEST_F(LoadAtStartTest, AFileThatCannotBeReadIsNamedInATranslatedWarningAndNothingOpens) {
  language_.SetMessage("Impossible de lire le fichier :", "Cannot read the file:");
  // The first path names nothing; the second is the folder itself, which exists but cannot be read
  // as a file.
  for (const std::string& path : {(folder_.Path() / "absent.the").string(), folder_.Path().string()}) {
    Collection thesaurus(CollectionKind::Thesaurus, language_);
    std::string option = path;
    // Both rounds share the sink, so the first warning has to go before the second is compared
    // with the whole list.
    sink_.warnings.clear();
    LoadCollectionAtStart(thesaurus, option, sink_, language_);
    EXPECT_EQ(sink_.warnings, std::vector<std::string>{"Cannot read the file:\n" + path});
    EXPECT_FALSE(thesaurus.IsOpen());
    EXPECT_EQ(thesaurus.MenuLevel(), CollectionMenuLevel::None);
    EXPECT_EQ(thesaurus.FileName(), "");
    EXPECT_EQ(option, "") << "the start-up option is used up either way";
  }
}

TEST_F(LoadAtStartTest, NoFileNamedLeavesTheCollectionAlone) {
  Collection thesaurus(CollectionKind::Thesaurus, language_);
  std::string option;
  LoadCollectionAtStart(thesaurus, option, sink_, language_);
  EXPECT_FALSE(thesaurus.IsOpen());
  EXPECT_TRUE(sink_.warnings.empty());
}

}  // namespace
}  // namespace varlo
