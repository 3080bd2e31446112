/*
 * Checks reading and writing of a settings file made of sections and key=value lines. Load reads
 * the file and fixes where later writes go; a read returns the caller's default when it finds no
 * usable value. There is no separate save step: each successful write is on disk when it returns,
 * so the tests compare the file's bytes straight afterwards. Those comparisons are exact, so line
 * ends, order and unknown lines count too.
 */
#include "app/ini_file.h"

#include <gtest/gtest.h>

#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

const fs::path kFixture = fs::path(VARLO_FIXTURES_DIR) / "app" / "settings_with_unknown_keys.ini";

class IniFileTest : public ::testing::Test {
 protected:
  // The settings file of this test, holding `bytes`, loaded.
  IniFile LoadWith(const std::string& bytes) {
    WriteFileBytes(path, bytes);
    IniFile file;
    // An ASSERT macro returns without a value, so it cannot be used in a function that returns an
    // IniFile.
    EXPECT_TRUE(file.Load(path));
    return file;
  }

  // Must stay declared before path, which is initialised from it.
  TempFolder folder;
  const fs::path path = folder.Path() / "Varlo.ini";
};

TEST_F(IniFileTest, ReadsKeysOfTheirOwnSectionWithDefaults) {
  IniFile file;
  ASSERT_TRUE(file.Load(kFixture));
  EXPECT_EQ(file.ReadString("Varlo", "Rules", "x"), "Varlo_nac.rul");
  EXPECT_EQ(file.ReadInteger("Window", "Top", -1), 40);
  EXPECT_EQ(file.ReadString("Recent", "File2", ""), "/home/me/lettres/b.rtf");
  // Keys of another section, or of none, are not seen.
  EXPECT_EQ(file.ReadString("Varlo", "Top", "absent"), "absent");
  EXPECT_EQ(file.ReadInteger("Window", "Width", 830), 830);
  EXPECT_EQ(file.ReadString("Genor", "Rules", "absent"), "absent");
}

TEST_F(IniFileTest, WritingKeepsWhatItDoesNotKnowAndItsOrder) {
  // Works on a copy in the temporary folder, so the writes leave the shared fixture as it is.
  IniFile file = LoadWith(ReadFileBytes(kFixture));

  ASSERT_TRUE(file.WriteInteger("window", "TOP", 7));                 // replaced where it stands
  ASSERT_TRUE(file.WriteInteger("Window", "Width", 1000));            // added to its section
  ASSERT_TRUE(file.WriteString("Varlo", "Language", "Anglais.lng"));  // before the blank line
  ASSERT_TRUE(file.WriteString("Genor", "Level", "2"));               // a new section at the end

  // The key takes the spelling of the call, TOP, while the header stays [Window] although the call
  // said "window". Theme and Opacity, which the test never names, keep their places.
  EXPECT_EQ(ReadFileBytes(path),
            "; Varlo settings\r\n"
            "[Varlo]\r\n"
            "Rules=Varlo_nac.rul\r\n"
            "Theme=dark\r\n"
            "Language=Anglais.lng\r\n"
            "\r\n"
            "[Recent]\r\n"
            "File1=/home/me/lettres/a.rtf\r\n"
            "File2=/home/me/lettres/b.rtf\r\n"
            "\r\n"
            "[Window]\r\n"
            "State=0\r\n"
            "TOP=7\r\n"
            "Left=12\r\n"
            "Opacity=90\r\n"
            "Width=1000\r\n"
            "[Genor]\r\n"
            "Level=2\r\n");

  // A second object has to read the file, so these values cannot come from the first one's memory.
  IniFile reread;
  ASSERT_TRUE(reread.Load(path));
  EXPECT_EQ(reread.ReadInteger("Window", "Top", 0), 7);
  EXPECT_EQ(reread.ReadString("Varlo", "Language", ""), "Anglais.lng");
}

TEST_F(IniFileTest, ReadsLineFeedsAndWritesCarriageReturnLineFeeds) {
  // The line starting with a semicolon is not taken for a State key, and the line without an
  // equals sign is no error. Both survive the write, which changes one value but converts every
  // line end.
  IniFile file = LoadWith("[Window]\nState=1\n;State=5\nnot a key\n[Varlo]\nDocumentPath=/home/me/\n");
  EXPECT_EQ(file.ReadInteger("Window", "State", 2), 1);
  ASSERT_TRUE(file.WriteInteger("Window", "State", 0));
  EXPECT_EQ(ReadFileBytes(path),
            "[Window]\r\nState=0\r\n;State=5\r\nnot a key\r\n[Varlo]\r\nDocumentPath=/home/me/\r\n");
}

TEST_F(IniFileTest, ComparesNamesTrimmedAndIgnoringCaseAndReadsTheFirst) {
  // The first match wins: State is 1, not the 2 further down or the 3 of the second [Window]. A
  // line is split at its first equals sign, so the value /a=b/ stays whole.
  const IniFile file = LoadWith(
      "[ window ]\r\n state = 1 \r\nDocumentPath= /a=b/ \r\nSTATE=2\r\n"
      "[Window]\r\nState=3\r\nLeft=4\r\n");
  EXPECT_EQ(file.ReadInteger("Window", "State", -1), 1);
  EXPECT_EQ(file.ReadString("WINDOW", "documentpath", ""), "/a=b/");
  // Left stands only in the second section of that name, which is not searched, so the default
  // comes back.
  EXPECT_EQ(file.ReadInteger("Window", "Left", -1), -1);
}

TEST_F(IniFileTest, ReadsOnlyWholeDecimalNumbers) {
  // Here 77 is the default and marks a rejected value: a trailing unit, nothing at all, a number
  // too large for an int, or hexadecimal. Blanks around a number are accepted.
  const IniFile file = LoadWith("[W]\r\na=-12\r\nb=12px\r\nc=\r\nd=99999999999\r\ne=0x10\r\nf= 605 \r\n");
  const std::pair<const char*, int> cases[] = {{"a", -12}, {"b", 77}, {"c", 77}, {"d", 77}, {"e", 77}, {"f", 605}};
  for (const auto& [key, expected] : cases) {
    EXPECT_EQ(file.ReadInteger("W", key, 77), expected) << "key " << key;
  }
}

TEST_F(IniFileTest, MissingFileReadsAsEmptyAndTheFirstWriteCreatesIt) {
  IniFile file;
  // A missing file is no failure, and loading does not create it.
  ASSERT_TRUE(file.Load(path));
  EXPECT_EQ(file.ReadString("Varlo", "Rules", "Varlo_nac.rul"), "Varlo_nac.rul");
  EXPECT_FALSE(fs::exists(path));
  ASSERT_TRUE(file.WriteInteger("Window", "State", 2));
  EXPECT_EQ(ReadFileBytes(path), "[Window]\r\nState=2\r\n");
}

TEST_F(IniFileTest, FailedWriteIsReportedAndChangesNothing) {
  IniFile file;
  // Loading succeeds since the file is merely missing, but the write fails because its folder does
  // not exist. The read below must then give the default 2, not the 0 that was refused.
  ASSERT_TRUE(file.Load(folder.Path() / "missing folder" / "Varlo.ini"));
  EXPECT_FALSE(file.WriteInteger("Window", "State", 0));
  EXPECT_EQ(file.ReadInteger("Window", "State", 2), 2);

  // Without a Load there is no path to write to.
  IniFile neverLoaded;
  EXPECT_FALSE(neverLoaded.WriteString("Varlo", "Rules", "a.rul"));
}

TEST_F(IniFileTest, AWriteOnAFullDiskKeepsTheOldFile) {
  const std::string old = "[Window]\r\nState=2\r\nLeft=10\r\nTop=20\r\n";
  IniFile file = LoadWith(old);
  {
    const test::ScopedFileSizeLimit full(16);
    EXPECT_FALSE(file.WriteString("Window", "Width", "800"));
  }
  EXPECT_EQ(ReadFileBytes(path), old);
  // The failed write must not leave a partial file beside the old one.
  EXPECT_EQ(folder.FileNames(), std::vector<std::string>{path.filename().string()});
}

TEST_F(IniFileTest, RefusesNamesAndValuesThatWouldNotReadBack) {
  IniFile file = LoadWith("[Varlo]\r\nDocumentPath=/a/\r\n");
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  // Each of these would change meaning when read back. A line break in a value could start a new
  // section, the key "a=b" would read as a with the value b=x, a leading semicolon makes a
  // comment, and a closing bracket ends the section name early. A key of blanks is empty once
  // trimmed.
  const Case cases[] = {
      {"Varlo", "DocumentPath", "/a\r\n[Window]\r\nState=1"},
      {"Varlo", "DocumentPath", "/a\n/"},
      {"Varlo", "", "x"},
      {"Varlo", "  ", "x"},
      {"Varlo", "a=b", "x"},
      {"Varlo", ";a", "x"},
      {"Varlo", "[a]", "x"},
      {"Va]rlo", "a", "x"},
      {"Var\nlo", "a", "x"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(file.WriteString(c.section, c.key, c.value)) << "key [" << c.key << "] value [" << c.value << "]";
  }
  EXPECT_EQ(ReadFileBytes(path), "[Varlo]\r\nDocumentPath=/a/\r\n");
  // A refused write leaves the value in memory unchanged as well.
  EXPECT_EQ(file.ReadString("Varlo", "DocumentPath", ""), "/a/");
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverOverwritten) {
  // A folder in the file's place makes Load fail, unlike a missing file. Writes are then refused,
  // since what is there could not be read and would be lost.
  fs::create_directory(path);
  IniFile file;
  EXPECT_FALSE(file.Load(path));
  EXPECT_EQ(file.ReadInteger("Window", "State", 2), 2);
  EXPECT_FALSE(file.WriteInteger("Window", "State", 0));
  EXPECT_TRUE(fs::is_directory(path));
}

}  // namespace
}  // namespace varlo
