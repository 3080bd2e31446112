#include "cli/cli_process.h"

#include <filesystem>

#include "app/ini_file.h"
#include "app/settings.h"
#include "app/settings_location.h"
#include "base/code_page_1252.h"
#include "orthography/rules_file.h"

namespace varlo::cli {

CliStatus SetUpProcess(Process& process, const char* programPath, const ProcessChoices& choices,
                       MessageSink& sink) {
  process.programFolder = FindProgramFolder(programPath);
  process.settingsFile = LocateSettingsFile(process.programFolder, FallbackSettingsPathFromEnvironment());

  IniFile settings;
  const ProgramSettings values =
      settings.Load(process.settingsFile) ? ReadProgramSettings(settings) : ProgramSettings{};
  // A file named on varlo-cli's command line is taken as given, relative to
  // the current folder, like every other path there.
  const std::string rulesPath = choices.rulesFile.empty()
                                    ? StartRulesPath({}, values.rules, process.programFolder)
                                    : choices.rulesFile;
  if (!LoadRules(process.rules, rulesPath, process.language, sink)) {
    if (!choices.rulesFile.empty()) {
      return CliStatus::FileError("cannot read the rules file " + cp1252::ToUtf8(rulesPath));
    }
  } else {
    (void)LoadGenorRules(process.genorRules, process.rules, rulesPath);
  }

  const std::string languagePath =
      StartLanguagePath(values.language, choices.languageFile, process.programFolder);
  std::error_code error;
  if (!choices.languageFile.empty() && !std::filesystem::is_regular_file(languagePath, error)) {
    return CliStatus::FileError("cannot read the language file " + cp1252::ToUtf8(languagePath));
  }
  if (!process.language.LoadLanguage(languagePath, sink) && !choices.languageFile.empty()) {
    return {kExitFileError, {}};  // the sink has named the file
  }
  return CliStatus::Success();
}

}  // namespace varlo::cli
