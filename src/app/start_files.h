// What every front end reads at start, once the program folder and the
// settings file are known: the settings, the rules file with its [Genor]
// rules, and the interface language.
//
// The rules file is the one the user named, else the `Rules` setting's in
// the program folder; the language file the one named, else the `Language`
// setting's (see StartRulesPath and StartLanguagePath). A file that cannot
// be read leaves the defaults in force and is returned, for the front end
// to tell or not: the desktop program stays silent, as its users expect of
// a missing rules or language file, while varlo-cli refuses a file named on
// its command line. Only a language file with a wrong header is told here,
// through the sink, as loading one always does.
#pragma once

#include <string>

#include "app/ini_file.h"
#include "app/process.h"
#include "app/settings.h"
#include "base/message_sink.h"

namespace varlo {

// The files the user named for this run; empty for the settings' own.
struct StartFileChoice {
  std::string rulesFile;
  std::string languageFile;
  // A rules file named without folder is looked for in the program folder,
  // as the desktop program's command line wants; otherwise it is taken as
  // given, relative to the current folder.
  bool rulesInProgramFolder = false;
};

// What could not be read; empty paths for what could.
struct UnreadStartFiles {
  bool settings = false;    // the settings' defaults stand
  std::string rules;        // could not be opened: the default rules stand
  std::string language;     // is no file: the French captions stand
  std::string notLanguage;  // has no language header; the sink has named it
};

struct StartFiles {
  // The settings file as read, for what the front end reads of it besides.
  IniFile settings;
  ProgramSettings program;
  UnreadStartFiles unread;
};

// Reads the settings file of `process` and loads its rules, [Genor] rules
// and language. `process.programFolder` and `process.settingsFile` must be set.
[[nodiscard]] StartFiles LoadStartFiles(Process& process, const StartFileChoice& choice, MessageSink& sink);

}  // namespace varlo
