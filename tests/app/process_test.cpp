/*
 * Checks how the rules and language paths are chosen at start, and how StartProcess fills a
 * Process from the arguments. The path functions are tested with tables of plain strings. The
 * StartProcess tests first point XDG_CONFIG_HOME at a temporary folder, so the fallback place for
 * settings is known.
 */
#include "app/process.h"

#include <gtest/gtest.h>

#include "app/settings_location.h"
#include "support/file_bytes.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace varlo {
namespace {

using test::ScopedVariable;
using test::TempFolder;

TEST(Process, RulesFileFromCommandLineOrSettingInTheProgramFolder) {
  struct Case {
    const char* rulesFile;
    const char* setting;
    const char* expected;
  };
  // A rules file from the command line wins over the setting. Either one gets the program folder
  // in front if it is a bare name, but is used unchanged once it contains a slash, even as a
  // relative path. With both empty the folder alone remains.
  const Case cases[] = {
      {"", "Varlo_nac.rul", "/opt/varlo/Varlo_nac.rul"}, {"", "Latin.rul", "/opt/varlo/Latin.rul"},
      {"Grec.rul", "Latin.rul", "/opt/varlo/Grec.rul"},  {"/home/me/Grec.rul", "Latin.rul", "/home/me/Grec.rul"},
      {"", "règles/Latin.rul", "règles/Latin.rul"},      {"", "", "/opt/varlo/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartRulesPath(c.rulesFile, c.setting, "/opt/varlo/"), c.expected)
        << "rules file [" << c.rulesFile << "] setting [" << c.setting << "]";
  }
}

TEST(Process, LanguageFileFromSettingReplacedAsGivenByTheCommandLine) {
  struct Case {
    const char* setting;
    const char* languageFile;
    const char* expected;
  };
  // Only the setting is completed with the program folder. A name from the command line is used as
  // given, so Allemand.lng stays bare here, where a rules file would have gained the folder.
  const Case cases[] = {
      {"", "", "/opt/varlo/"},
      {"Anglais.lng", "", "/opt/varlo/Anglais.lng"},
      {"/home/me/Anglais.lng", "", "/home/me/Anglais.lng"},
      {"Anglais.lng", "Allemand.lng", "Allemand.lng"},
      {"", "/home/me/Allemand.lng", "/home/me/Allemand.lng"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartLanguagePath(c.setting, c.languageFile, "/opt/varlo/"), c.expected)
        << "setting [" << c.setting << "] language file [" << c.languageFile << "]";
  }
}

TEST(Process, StartFindsTheFoldersAndReadsTheArguments) {
  TempFolder configuration;
  // Declared after the folder, so the variable is restored before the folder object is destroyed.
  const ScopedVariable xdg("XDG_CONFIG_HOME", configuration.Path().c_str());
  char program[] = "varlo";
  char language[] = "-L";
  char languagePath[] = "Mes langues/Anglais.lng";
  char document[] = "lettre.rtf";
  char* argv[] = {program, language, languagePath, document, nullptr};

  Process process;
  StartProcess(process, 4, argv);
  ASSERT_TRUE(process.startup.commandLineRead);

  // The bare name "varlo" must lead to the same folder as no name at all.
  EXPECT_EQ(process.programFolder, FindProgramFolder(nullptr));
  const std::string fallback = (configuration.Path() / "Varlo" / kSettingsFileName).string();
  // Either place is accepted for the settings file: the redirected configuration folder or the
  // program folder.
  EXPECT_TRUE(process.settingsFile == fallback || process.settingsFile == process.programFolder + kSettingsFileName)
      << process.settingsFile;
  EXPECT_EQ(process.startup.languageFile, "Mes langues/Anglais.lng");
  EXPECT_EQ(process.startup.startDocument, "lettre.rtf");
}

TEST(Process, ArgumentsOutsideTheCodePageLeaveTheDefaults) {
  TempFolder configuration;
  const ScopedVariable xdg("XDG_CONFIG_HOME", configuration.Path().c_str());
  char program[] = "varlo";
  char option[] = "-P";
  // This character has no byte in code page 1252, so the arguments cannot be joined and none is
  // applied: even the valid -P before it leaves ignoreSeparators false. The program folder is
  // still found.
  char document[] = "\xE4\xB8\xAD.rtf";
  char* argv[] = {program, option, document, nullptr};

  Process process;
  StartProcess(process, 3, argv);
  EXPECT_FALSE(process.startup.commandLineRead);
  EXPECT_FALSE(process.startup.ignoreSeparators);
  EXPECT_EQ(process.startup.startDocument, "");
  EXPECT_FALSE(process.programFolder.empty());
}

}  // namespace
}  // namespace varlo
