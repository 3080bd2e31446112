/*
 * Loads the settings first, since they name the rules and language files, then those two files,
 * noting in `unread` what failed while the rest still loads.
 */
#include "app/start_files.h"

#include <filesystem>

#include "orthography/genor_rules.h"
#include "orthography/rules_file.h"

namespace varlo {
namespace {

std::string RulesPath(const StartFileChoice& choice, const ProgramSettings& program, const std::string& programFolder) {
  // Without `rulesInProgramFolder`, a named "my.rul" stays relative to the current folder; with
  // it, StartRulesPath puts the program folder in front.
  if (!choice.rulesFile.empty() && !choice.rulesInProgramFolder) return choice.rulesFile;
  return StartRulesPath(choice.rulesFile, program.rules, programFolder);
}

}  // namespace

StartFiles LoadStartFiles(Process& process, const StartFileChoice& choice, MessageSink& sink) {
  StartFiles start;
  start.unread.settings = !start.settings.Load(process.settingsFile);
  start.program = ReadProgramSettings(start.settings);

  const std::string rules = RulesPath(choice, start.program, process.programFolder);
  if (LoadRules(process.rules, rules, process.language, sink)) {
    // The same file has just been read: its [Genor] section can only be there or absent.
    (void)LoadGenorRules(process.genorRules, process.rules, rules);
  } else {
    start.unread.rules = rules;
  }

  const std::string language = StartLanguagePath(start.program.language, choice.languageFile, process.programFolder);
  std::error_code error;
  if (language.empty()) return start;
  // An empty `Language` setting yields the program folder itself, which is no regular file and so
  // ends up in `unread.language`. The error code keeps a failed lookup from throwing.
  if (!std::filesystem::is_regular_file(language, error)) {
    start.unread.language = language;
  } else if (!process.language.LoadLanguage(language, sink)) {
    start.unread.notLanguage = language;
  }
  return start;
}

}  // namespace varlo
