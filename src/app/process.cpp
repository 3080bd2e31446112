#include "app/process.h"

#include <filesystem>

#include "app/command_line_text.h"
#include "app/settings_location.h"

namespace varlo {
namespace {

std::string InProgramFolder(std::string_view name, std::string_view programFolder) {
  if (std::filesystem::path(name).has_parent_path()) return std::string(name);
  return std::string(programFolder) + std::string(name);
}

}  // namespace

bool StartProcess(Process& process, int argc, char** argv) {
  process.programFolder = FindProgramFolder(argc > 0 ? argv[0] : nullptr);
  process.settingsFile = LocateSettingsFile(process.programFolder, FallbackSettingsPathFromEnvironment());
  const std::optional<std::string> commandLine = JoinArguments(argc, argv);
  if (!commandLine) return false;
  ParseCommandLine(process.startup, *commandLine);
  return true;
}

std::string StartRulesPath(std::string_view rulesFile, std::string_view rulesSetting,
                           std::string_view programFolder) {
  return InProgramFolder(rulesFile.empty() ? rulesSetting : rulesFile, programFolder);
}

std::string StartLanguagePath(std::string_view languageSetting, std::string_view languageFile,
                              std::string_view programFolder) {
  if (!languageFile.empty()) return std::string(languageFile);
  return InProgramFolder(languageSetting, programFolder);
}

}  // namespace varlo
