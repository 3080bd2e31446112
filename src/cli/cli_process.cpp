#include "cli/cli_process.h"

#include "app/start_files.h"
#include "base/code_page_1252.h"

namespace varlo::cli {

CliStatus SetUpProcess(Process& process, const char* programPath, const ProcessChoices& choices, MessageSink& sink) {
  LocateProgramFiles(process, programPath);
  // A file named on varlo-cli's command line is taken as given, relative to
  // the current folder, like every other path there; only a file named
  // there is refused when it cannot be read.
  const StartFiles start =
      LoadStartFiles(process, {.rulesFile = choices.rulesFile, .languageFile = choices.languageFile}, sink);
  const UnreadStartFiles& unread = start.unread;
  if (!choices.rulesFile.empty() && !unread.rules.empty()) {
    return CliStatus::FileError("cannot read the rules file " + cp1252::ToUtf8(unread.rules));
  }
  if (choices.languageFile.empty()) return CliStatus::Success();
  if (!unread.language.empty()) {
    return CliStatus::FileError("cannot read the language file " + cp1252::ToUtf8(unread.language));
  }
  if (!unread.notLanguage.empty()) return {kExitFileError, {}};  // the sink has named the file
  return CliStatus::Success();
}

}  // namespace varlo::cli
