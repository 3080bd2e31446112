#include "app/recent_documents.h"

#include <gtest/gtest.h>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

using List = std::vector<std::string>;

// The list as a fresh read of the file gives it, as the next run sees it.
List Reread(const std::filesystem::path& path) {
  IniFile file;
  EXPECT_TRUE(file.Load(path));
  return ReadRecentDocuments(file);
}

TEST(RecentDocuments, TheLastOpenedComeFirstAndSurviveARestart) {
  test::TempFolder folder;
  const std::filesystem::path path = folder.Path() / "Varlo.ini";
  IniFile file;
  ASSERT_TRUE(file.Load(path));
  EXPECT_EQ(ReadRecentDocuments(file), List());

  for (const char* document : {"/a.rtf", "/b.rtf", "/c.rtf", "/a.rtf"}) ASSERT_TRUE(AddRecentDocument(file, document));
  EXPECT_EQ(Reread(path), List({"/a.rtf", "/c.rtf", "/b.rtf"}));

  ASSERT_TRUE(RemoveRecentDocument(file, "/c.rtf"));
  ASSERT_TRUE(RemoveRecentDocument(file, "/not-listed.rtf"));
  EXPECT_EQ(Reread(path), List({"/a.rtf", "/b.rtf"}));
}

TEST(RecentDocuments, EightAreKept) {
  test::TempFolder folder;
  IniFile file;
  ASSERT_TRUE(file.Load(folder.Path() / "Varlo.ini"));
  List opened;
  for (int i = 1; i <= 10; ++i) {
    opened.insert(opened.begin(), "/doc" + std::to_string(i) + ".txt");
    ASSERT_TRUE(AddRecentDocument(file, opened.front()));
  }
  opened.resize(kRecentDocumentCount);
  EXPECT_EQ(ReadRecentDocuments(file), opened);
}

// The list has a section of its own; the other settings, and paths that
// differ only in case, are left as they were.
TEST(RecentDocuments, KeptInASectionOfItsOwn) {
  test::TempFolder folder;
  const std::filesystem::path path = folder.Path() / "Varlo.ini";
  test::WriteFileBytes(path, "[Varlo]\r\nRules=Varlo_nac.rul\r\n");
  IniFile file;
  ASSERT_TRUE(file.Load(path));
  ASSERT_TRUE(AddRecentDocument(file, "/Textes/Acte.rtf"));
  ASSERT_TRUE(AddRecentDocument(file, "/textes/acte.rtf"));
  EXPECT_EQ(test::ReadFileBytes(path),
            "[Varlo]\r\nRules=Varlo_nac.rul\r\n[Recent]\r\nFile1=/textes/acte.rtf\r\nFile2=/Textes/Acte.rtf\r\n"
            "File3=\r\nFile4=\r\nFile5=\r\nFile6=\r\nFile7=\r\nFile8=\r\n");
}

}  // namespace
}  // namespace varlo
