/*
 * Tests how a list of entries becomes the bytes of a collection file and how those bytes are read
 * back. The first tests work on text in memory, the later ones on files in a temporary folder of
 * their own. Reading also turns UTF-8 into the code page. Writing must either replace the whole
 * file or leave the old one as it was, with no temporary file left beside it.
 */
#include "collections/collection_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;
using Entries = std::vector<std::string>;

struct ParseCase {
  std::string bytes;
  Entries entries;
};

// A line break ends an entry rather than starting one, so "un\n" is one entry, while a second
// break adds an empty one. Spaces and tabs are kept. A zero byte ends the text: in "un\r\0\ndeux"
// the "\n" after it no longer counts, so no empty entry follows "un".
TEST(CollectionText, LinesEndAtCrLfOrCrLfAndEveryLineIsAnEntry) {
  using namespace std::string_literals;
  // The cases with a zero byte need the `s` suffix. A plain literal would be cut at that byte when
  // it is made into a string, and the case would test nothing.
  const ParseCase cases[] = {
      {"", {}},
      {"un", {"un"}},
      {"un\r\n", {"un"}},
      {"un\n", {"un"}},
      {"un\r", {"un"}},
      {"un\r\ndeux", {"un", "deux"}},
      {"un\ndeux\rtrois\r\nquatre", {"un", "deux", "trois", "quatre"}},
      {"\r\n", {""}},
      {"un\n\ndeux\n", {"un", "", "deux"}},
      {"un\r\rdeux", {"un", "", "deux"}},
      {"un\n\rdeux", {"un", "", "deux"}},
      {"un\r\n\r\n", {"un", ""}},
      {"  de la \t\r\n", {"  de la \t"}},
      {"\xE9t\xE9\r\n", {"\xE9t\xE9"}},
      {"un\ndeux\0trois\n"s, {"un", "deux"}},
      {"\0un\n"s, {}},
      {"un\r\0\ndeux"s, {"un"}},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(ParseCollectionText(c.bytes), c.entries) << "bytes: \"" << c.bytes << "\"";
  }
}

TEST(CollectionText, EveryEntryIsFollowedByCrLf) {
  EXPECT_EQ(CollectionFileText({}), "");
  EXPECT_EQ(CollectionFileText({"un"}), "un\r\n");
  EXPECT_EQ(CollectionFileText({"", "de la", ""}), "\r\nde la\r\n\r\n");
  // Empty entries and outer spaces must survive the round trip, as neither is trimmed or dropped
  // on the way.
  const Entries entries = {"un", "", "  deux ", "trois"};
  EXPECT_EQ(ParseCollectionText(CollectionFileText(entries)), entries);
}

TEST(CollectionFileRead, ReadsTheFixturesAtTheirEdges) {
  const std::string fixtures = VARLO_FIXTURES_DIR "/collections/";
  EXPECT_EQ(ReadCollectionFile(fixtures + "mixed_line_ends.the"),
            (Entries{"un", "deux", "trois", "quatre", "", "  cinq ", "six"}));
  EXPECT_EQ(ReadCollectionFile(fixtures + "zero_byte.cor"), (Entries{"/docs/a.rtf", "/docs/b.txt"}));
}

// A file saved as UTF-8 reads into the code page; one in the code page stays
// as it is, even where two of its letters ("\xC3\xA9", that is "Ã©") would
// make a UTF-8 "é", as long as another letter is no UTF-8.
TEST(CollectionFileRead, AUtf8FileReadsIntoTheCodePageAndNoCodePageFileIsTakenForOne) {
  TempFolder folder;
  struct Case {
    const char* bytes;
    Entries entries;
  };
  // C3 A9 becomes E9 and C5 93 becomes 9C, but the omega CE A9 has no place in the code page and
  // reads as "?". A leading EF BB BF is dropped. In the third case the lone E0 is no UTF-8, so the
  // C3 A9 before it stays as two letters too. The literals are split before an "e" because it
  // would count as another hex digit.
  const Case cases[] = {
      {"ann\xC3\xA9"
       "e\r\n\xC5\x93uvre\r\n\xCE\xA9\r\n",
       {"ann\xE9"
        "e",
        "\x9Cuvre", "?"}},
      {"\xEF\xBB\xBFmaistre\r\n", {"maistre"}},
      {"d\xC3\xA9j\xE0\r\n", {"d\xC3\xA9j\xE0"}},
      {"ann\xE9"
       "e\r\n",
       {"ann\xE9"
        "e"}},
  };
  for (const Case& c : cases) {
    const auto path = folder.Path() / "liste.the";
    WriteFileBytes(path, c.bytes);
    EXPECT_EQ(ReadCollectionFile(path.string()), c.entries) << c.bytes;
  }
}

TEST(CollectionFileRead, AFileThatCannotBeReadGivesNothing) {
  TempFolder folder;
  // No value means that reading failed; an empty list means a file that was read and holds
  // nothing.
  EXPECT_EQ(ReadCollectionFile((folder.Path() / "missing.the").string()), std::nullopt);
  EXPECT_EQ(ReadCollectionFile(folder.Path().string()), std::nullopt) << "a folder is not an empty collection";
  WriteFileBytes(folder.Path() / "empty.the", "");
  EXPECT_EQ(ReadCollectionFile((folder.Path() / "empty.the").string()), Entries{});
}

TEST(CollectionFileWrite, ReplacesTheFileAndLeavesNothingBeside) {
  TempFolder folder;
  const fs::path path = folder.Path() / "liste.the";
  // The old text is longer than the new one, so a write that did not cut the file would leave its
  // tail behind.
  WriteFileBytes(path, "ancienne liste, plus longue que la nouvelle\r\n");
  ASSERT_TRUE(WriteCollectionFile(path.string(), {"un", "", "deux"}));
  EXPECT_EQ(ReadFileBytes(path), "un\r\n\r\ndeux\r\n");
  // One entry in the folder means that the temporary file is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);

  ASSERT_TRUE(WriteCollectionFile(path.string(), {}));
  EXPECT_EQ(ReadFileBytes(path), "");
}

TEST(CollectionFileWrite, AFailedWriteKeepsTheOldFile) {
  TempFolder folder;
  const fs::path path = folder.Path() / "liste.the";
  WriteFileBytes(path, "ancienne\r\n");
  // Without write permission the files in the folder can still be read, but none can be created or
  // renamed there.
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Some users, such as root, are not bound by the permissions. If the probe file can be created,
  // the write proves nothing and the test is skipped.
  const bool folderEnforced = !std::ofstream(folder.Path() / "probe");
  const bool written = WriteCollectionFile(path.string(), {"nouvelle"});
  // Restored before the skip and the checks, so that no way out of the test leaves the folder
  // read-only.
  fs::permissions(folder.Path(), fs::perms::owner_all);
  if (!folderEnforced) GTEST_SKIP() << "a read-only folder does not stop this user";
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFileBytes(path), "ancienne\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(CollectionFileWrite, ATemporaryFileThatCannotBeMadeKeepsTheOldFile) {
  // A name at the longest a folder allows leaves no room for the temporary
  // name beside it, whoever the user is.
  TempFolder folder;
  const auto longest = static_cast<std::size_t>(pathconf(folder.Path().c_str(), _PC_NAME_MAX));
  const fs::path path = folder.Path() / std::string(longest, 'a');
  WriteFileBytes(path, "ancienne\r\n");
  // Shows that the file system takes the long name itself, so the failure below comes from the
  // temporary name.
  ASSERT_EQ(ReadFileBytes(path), "ancienne\r\n");
  EXPECT_FALSE(WriteCollectionFile(path.string(), {"nouvelle"}));
  EXPECT_EQ(ReadFileBytes(path), "ancienne\r\n");
}

TEST(CollectionFileWrite, AMissingFolderOrAFolderInTheWayIsAFailure) {
  TempFolder folder;
  EXPECT_FALSE(WriteCollectionFile((folder.Path() / "absent" / "liste.the").string(), {"un"}));
  // A folder under the file's own name must make the write fail and must still be there
  // afterwards.
  fs::create_directory(folder.Path() / "liste.the");
  EXPECT_FALSE(WriteCollectionFile((folder.Path() / "liste.the").string(), {"un"}));
  EXPECT_TRUE(fs::is_directory(folder.Path() / "liste.the"));
}

}  // namespace
}  // namespace varlo
