/*
 * Fills in a Process at start, the program folder first, then the settings file found from it,
 * then the command-line options, and turns the names of the rules and language files into paths.
 */
#include "app/process.h"

#include <filesystem>

#include "app/command_line_text.h"
#include "app/settings_location.h"

namespace varlo {
namespace {

// A plain append is enough because `programFolder` ends with its separator: "a.rul" with "/opt/v/"
// gives "/opt/v/a.rul", while "sub/a.rul" comes back unchanged.
std::string InProgramFolder(std::string_view name, std::string_view programFolder) {
  if (std::filesystem::path(name).has_parent_path()) return std::string(name);
  return std::string(programFolder) + std::string(name);
}

}  // namespace

void LocateProgramFiles(Process& process, const char* programPath) {
  process.programFolder = FindProgramFolder(programPath);
  process.settingsFile = LocateSettingsFile(process.programFolder, FallbackSettingsPathFromEnvironment());
}

void StartProcess(Process& process, int argc, char** argv) {
  // `argc` may be 0; a null path then stands in for argv[0].
  LocateProgramFiles(process, argc > 0 ? argv[0] : nullptr);
  const std::optional<std::string> commandLine = JoinArguments(argc, argv);
  if (commandLine) {
    ParseCommandLine(process.startup, *commandLine);
  } else {
    process.startup.commandLineRead = false;
  }
}

std::string StartRulesPath(std::string_view rulesFile, std::string_view rulesSetting, std::string_view programFolder) {
  return InProgramFolder(rulesFile.empty() ? rulesSetting : rulesFile, programFolder);
}

std::string StartLanguagePath(std::string_view languageSetting, std::string_view languageFile,
                              std::string_view programFolder) {
  if (!languageFile.empty()) return std::string(languageFile);
  return InProgramFolder(languageSetting, programFolder);
}

}  // namespace varlo
