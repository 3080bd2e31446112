/*
 * Checks how settings are read from and written to an IniFile, with defaults where the file has no
 * usable value. A test writes the raw bytes of Varlo.ini, loads them through LoadedFrom and reads
 * typed settings, or writes settings and looks at the bytes or at a second load. The second load
 * matters because it shows what reached the disk, not what the first IniFile holds in memory.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include "support/file_bytes.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

}  // namespace

// Lets GoogleTest print the fields when a comparison fails. It stands outside the unnamed
// namespace because lookup by argument type does not search an unnamed namespace nested in varlo.
void PrintTo(const WindowSettings& w, std::ostream* out) {
  *out << "State=" << w.state << " Top=" << w.top << " Left=" << w.left << " Height=" << w.height
       << " Width=" << w.width << " GridSplitter=" << w.gridSplitter << " FootnoteSplitter=" << w.footnoteSplitter
       << " PictureSplitter=" << w.pictureSplitter << " TranslationSplitter=" << w.translationSplitter;
}

namespace {

// A failed load is reported with its path but does not stop the test. A file that does not exist
// loads as well, as an empty one.
IniFile LoadedFrom(const fs::path& path) {
  IniFile file;
  EXPECT_TRUE(file.Load(path)) << path;
  return file;
}

TEST(Settings, NoSettingsFileGivesTheDefaults) {
  TempFolder folder;
  const IniFile file = LoadedFrom(folder.Path() / "Varlo.ini");

  const ProgramSettings program = ReadProgramSettings(file);
  EXPECT_EQ(program.rules, "Varlo_nac.rul");
  EXPECT_EQ(program.language, "");
  EXPECT_EQ(program.documentPath, "");
  EXPECT_EQ(program.threads, 0);

  // The second argument is the default of the last value: 585 comes back here, 7 in the next test.
  EXPECT_EQ(ReadWindowSettings(file, 585), (WindowSettings{kWindowMaximized, 0, 0, 605, 830, 235, 60, 300, 585}));
}

TEST(Settings, GeometryIsReadOnlyForANormalWindow) {
  TempFolder folder;
  const fs::path path = folder.Path() / "Varlo.ini";
  const std::string geometry = "Top=10\r\nLeft=20\r\nHeight=400\r\nWidth=500\r\nGridSplitter=150\r\n";

  // For a maximized window the four position and size values fall back to 0, 0, 605 and 830, while
  // GridSplitter=150 is still taken from the file.
  WriteFileBytes(path, "[Window]\r\nState=2\r\n" + geometry);
  EXPECT_EQ(ReadWindowSettings(LoadedFrom(path), 7),
            (WindowSettings{kWindowMaximized, 0, 0, 605, 830, 150, 60, 300, 7}));

  WriteFileBytes(path, "[Window]\r\nState=0\r\n" + geometry);
  EXPECT_EQ(ReadWindowSettings(LoadedFrom(path), 7),
            (WindowSettings{kWindowNormal, 10, 20, 400, 500, 150, 60, 300, 7}));
}

TEST(Settings, WindowSettingsReadBackAsWritten) {
  TempFolder folder;
  const fs::path path = folder.Path() / "Varlo.ini";
  WriteFileBytes(path, "[Varlo]\r\nRules=Mine.rul\r\n");
  // A negative position has to survive the trip through text too.
  const WindowSettings written{kWindowNormal, 11, -3, 700, 900, 240, 70, 310, 420};
  IniFile file = LoadedFrom(path);
  ASSERT_TRUE(WriteWindowSettings(file, written));

  const IniFile reread = LoadedFrom(path);
  // The default passed is 0, so the 420 that comes back can only have been read from the file.
  EXPECT_EQ(ReadWindowSettings(reread, 0), written);
  EXPECT_EQ(ReadProgramSettings(reread).rules, "Mine.rul");
}

TEST(Settings, RulesAndLanguageAreWrittenWithoutTheirFolder) {
  TempFolder folder;
  const fs::path path = folder.Path() / "Varlo.ini";
  IniFile file = LoadedFrom(path);
  // Only the name after the last separator is kept, whereas the document path below keeps its
  // folders.
  ASSERT_TRUE(WriteRulesSetting(file, "/home/me/règles/Latin.rul"));
  ASSERT_TRUE(WriteLanguageSetting(file, "Anglais.lng"));
  ASSERT_TRUE(WriteDocumentPathSetting(file, "/home/me/lettres/"));
  EXPECT_EQ(ReadFileBytes(path),
            "[Varlo]\r\nRules=Latin.rul\r\nLanguage=Anglais.lng\r\nDocumentPath=/home/me/lettres/\r\n");
}

TEST(Settings, ThreadsReadBackAsWrittenAndAreNoneForTextThatIsNoNumber) {
  TempFolder folder;
  const fs::path path = folder.Path() / "Varlo.ini";
  WriteFileBytes(path, "[Varlo]\r\nThreads=several\r\n");
  EXPECT_EQ(ReadProgramSettings(LoadedFrom(path)).threads, 0);
  IniFile file = LoadedFrom(path);
  ASSERT_TRUE(WriteThreadsSetting(file, 6));
  EXPECT_EQ(ReadFileBytes(path), "[Varlo]\r\nThreads=6\r\n");
  EXPECT_EQ(ReadProgramSettings(LoadedFrom(path)).threads, 6);
}

TEST(Settings, WritingToAnUnwritableFileIsReported) {
  TempFolder folder;
  // Loading succeeds although the folder is missing; the failure shows only when a write tries to
  // make the file.
  IniFile file = LoadedFrom(folder.Path() / "no such folder" / "Varlo.ini");
  EXPECT_FALSE(WriteWindowSettings(file, WindowSettings{}));
  EXPECT_FALSE(WriteRulesSetting(file, "a.rul"));
}

}  // namespace
}  // namespace varlo
