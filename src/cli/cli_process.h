// The process-wide values of one varlo-cli run, set up as the desktop
// program's first window would: the program folder, the settings file, the
// rules (with their variant rules) and the interface language.
#pragma once

#include <optional>
#include <string>

#include "app/process.h"
#include "base/message_sink.h"
#include "cli/cli_status.h"

namespace varlo::cli {

struct ProcessChoices {
  // Code page 1252 paths; empty for the defaults.
  std::string rulesFile;
  std::string languageFile;
};

// Without `rulesFile` the rules are those the desktop program would load:
// the `Rules` setting, else "Varlo_nac.rul" in the program folder, and a
// file missing there leaves the default tables silently. A rules or language
// file named explicitly that cannot be read is an error. The language is
// the `Language` setting's unless one is named; a language file with a
// wrong header is told through `sink`.
[[nodiscard]] CliStatus SetUpProcess(Process& process, const char* programPath, const ProcessChoices& choices,
                                     MessageSink& sink);

}  // namespace varlo::cli
