// The values the whole program shares, created once at start and handed by
// reference to whoever needs them; tests make their own.
//
// `programFolder` ends with the separator, so a data file's name appended
// to it is its path. `settingsFile` is the settings file every read and
// write goes to. The rule tables and the language tables hold their
// defaults until a rules or language file is loaded into them.
#pragma once

#include <string>
#include <string_view>

#include "app/startup_options.h"
#include "base/language_tables.h"
#include "collections/collection.h"
#include "orthography/genor_rules.h"
#include "orthography/rule_tables.h"

namespace varlo {

struct Process {
  std::string programFolder;
  std::string settingsFile;
  RuleTables rules;
  GenorRules genorRules;
  LanguageTables language;
  // One corpus for the whole program, shared by every main window.
  Collection corpus{CollectionKind::Corpus, language};
  StartupOptions startup;
};

// The program folder of the program at `programPath` (main's argv[0]) and
// the settings file (see LocateSettingsFile).
void LocateProgramFiles(Process& process, const char* programPath);

// What must be known before any window is made: the program files (see
// LocateProgramFiles) and the start-up options read from main's arguments.
// When an argument cannot be put in code page 1252 the options keep their
// defaults, with `commandLineRead` off.
void StartProcess(Process& process, int argc, char** argv);

// The rules file to load at start: the one named on the command line, else
// the `Rules` setting; a name without folder is taken in the program folder.
[[nodiscard]] std::string StartRulesPath(std::string_view rulesFile, std::string_view rulesSetting,
                                         std::string_view programFolder);

// The language file to load at start: the `Language` setting, a name without
// folder taken in the program folder (so an empty setting names the folder
// itself, which cannot be loaded); a file named on the command line replaces
// it as given. Empty only when the program folder is empty too.
[[nodiscard]] std::string StartLanguagePath(std::string_view languageSetting, std::string_view languageFile,
                                            std::string_view programFolder);

}  // namespace varlo
