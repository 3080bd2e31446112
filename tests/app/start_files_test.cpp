/*
 * Checks LoadStartFiles, which reads the settings file, then the rules and language files that the
 * settings or the user name, and fills a Process with them. The fixture points a Process at a
 * fresh folder; a test writes files there, calls LoadStartFiles and looks at three results: the
 * tables now in the Process, the paths returned as unread, and the warnings in the sink. Files
 * must be written before the call, since that is when they are read.
 */
#include "app/start_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/recording_sink.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;
using test::RecordingSink;
using test::TempFolder;
using test::WriteFileBytes;

// Gives byte 32, the blank, class 2, which RulesLoaded recognises as WordSeparator. Without these
// rules the blank has the class Letter.
constexpr char kRules[] = "[Separators]\r\n32=2\r\n";
// The first line is the header that makes this a language file; its "eng" is what LanguageLoaded
// looks for.
constexpr char kLanguage[] = "Varlo:eng:\r\n\"tout\"=\"all\"\r\n";

// Holds one Process whose program folder and settings file both lie in the test's own folder. No
// file is there until a test writes it.
class StartFilesTest : public ::testing::Test {
 protected:
  StartFilesTest() {
    process_.programFolder = folder_.Folder();
    process_.settingsFile = (folder_.Path() / "Varlo.ini").string();
  }

  // Makes the parent folders first, so a name such as "langues/Anglais.lng" works, and returns the
  // full path.
  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = folder_.Path() / name;
    fs::create_directories(path.parent_path());
    WriteFileBytes(path, bytes);
    return path.string();
  }
  void WriteSettings(const std::string& rules, const std::string& language) {
    Write("Varlo.ini", "[Varlo]\r\nRules=" + rules + "\r\nLanguage=" + language + "\r\nDocumentPath=/textes/\r\n");
  }
  // Judges by the effect on the table: the blank is a separator only after kRules has been read.
  [[nodiscard]] bool RulesLoaded() const { return process_.rules.charClass[' '] == WordSeparator; }
  [[nodiscard]] bool LanguageLoaded() const { return process_.language.LanguageCode() == "eng"; }

  TempFolder folder_;
  Process process_;
  RecordingSink sink_;
};

TEST_F(StartFilesTest, TheSettingsNameTheRulesAndTheLanguageInTheProgramFolder) {
  Write("Latin.rul", kRules);
  Write("Anglais.lng", kLanguage);
  WriteSettings("Latin.rul", "Anglais.lng");

  const StartFiles start = LoadStartFiles(process_, {}, sink_);

  EXPECT_FALSE(start.unread.settings);
  EXPECT_EQ(start.program.documentPath, "/textes/");
  EXPECT_EQ(start.settings.ReadString("Varlo", "Rules", ""), "Latin.rul");
  EXPECT_TRUE(RulesLoaded());
  EXPECT_TRUE(LanguageLoaded());
  EXPECT_TRUE(start.unread.rules.empty());
  EXPECT_TRUE(start.unread.language.empty());
  EXPECT_TRUE(sink_.warnings.empty());
}

TEST_F(StartFilesTest, FilesNamedByTheUserReplaceTheSettingsOnes) {
  // The settings name files that do not exist, so whatever gets loaded must come from the user's
  // choice.
  WriteSettings("Absent.rul", "Absent.lng");
  const std::string language = Write("langues/Anglais.lng", kLanguage);
  Write("Grec.rul", kRules);

  // The desktop program looks for a bare rules name in the program folder...
  (void)LoadStartFiles(process_, {.rulesFile = "Grec.rul", .languageFile = language, .rulesInProgramFolder = true},
                       sink_);
  EXPECT_TRUE(RulesLoaded());
  EXPECT_TRUE(LanguageLoaded());

  // ...varlo-cli takes it as given, here relative to a current folder that does not hold it.
  Process other;
  // A fresh Process is needed because process_ already holds the rules from the first call.
  other.programFolder = process_.programFolder;
  other.settingsFile = process_.settingsFile;
  StartFileChoice asGiven;
  asGiven.rulesFile = "Grec.rul";
  const StartFiles start = LoadStartFiles(other, asGiven, sink_);
  // The name comes back without a folder, which shows that the program folder was not tried.
  EXPECT_EQ(start.unread.rules, "Grec.rul");
}

TEST_F(StartFilesTest, WhatCannotBeReadIsReturnedAndTheDefaultsStand) {
  Write("langues/pas_une_langue.lng", "pas une langue\r\n");
  struct Case {
    const char* name;
    std::string rulesFile;  // named by the user
    std::string languageFile;
    std::string unreadRules;
    std::string unreadLanguage;
    std::string notLanguage;
    std::vector<std::string> warnings;
  };
  const std::string folder = folder_.Folder();
  const std::string notLanguage = folder + "langues/pas_une_langue.lng";
  // In the first row no language is named, so the unread path is the program folder joined with an
  // empty name, that is, the folder itself. In the last row the file can be read but is no
  // language file: it is returned in notLanguage, not in language, and is the one case that warns.
  const Case cases[] = {
      {"nothing beside the program", "", "", folder + "Varlo_nac.rul", folder, "", {}},
      {"named files that do not exist",
       folder + "absent.rul",
       folder + "absent.lng",
       folder + "absent.rul",
       folder + "absent.lng",
       "",
       {}},
      {"a language file without its header",
       "",
       notLanguage,
       folder + "Varlo_nac.rul",
       "",
       notLanguage,
       {notLanguage + "\nn'est pas un fichier langue."}},
  };
  for (const Case& c : cases) {
    // Each case starts from untouched tables, so the checks for defaults below cannot see the
    // effects of an earlier row.
    Process process;
    process.programFolder = process_.programFolder;
    process.settingsFile = process_.settingsFile;
    RecordingSink sink;
    StartFileChoice choice;
    choice.rulesFile = c.rulesFile;
    choice.languageFile = c.languageFile;
    const StartFiles start = LoadStartFiles(process, choice, sink);
    EXPECT_FALSE(start.unread.settings) << c.name;  // a missing settings file reads as empty
    EXPECT_EQ(start.unread.rules, c.unreadRules) << c.name;
    EXPECT_EQ(start.unread.language, c.unreadLanguage) << c.name;
    EXPECT_EQ(start.unread.notLanguage, c.notLanguage) << c.name;
    EXPECT_EQ(sink.warnings, c.warnings) << c.name;
    EXPECT_EQ(process.rules.charClass[' '], Letter) << c.name;
    // A default LanguageTables gives the code to expect, so the test does not spell it out.
    EXPECT_EQ(process.language.LanguageCode(), LanguageTables().LanguageCode()) << c.name;
  }
}

TEST_F(StartFilesTest, SettingsThatCannotBeReadGiveTheDefaults) {
  fs::create_directories(process_.settingsFile);  // a folder where the file should be
  const StartFiles start = LoadStartFiles(process_, {}, sink_);
  // Unlike a missing file, a path that exists but cannot be read as a file is reported.
  EXPECT_TRUE(start.unread.settings);
  EXPECT_EQ(start.program.rules, ProgramSettings{}.rules);
  EXPECT_EQ(start.unread.rules, folder_.Folder() + "Varlo_nac.rul");
}

}  // namespace
}  // namespace varlo
