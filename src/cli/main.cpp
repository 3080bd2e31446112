// varlo-cli: searches, word lists and document dumps from the command line,
// on the same engine as the desktop program.
#include <cstdio>
#include <iostream>
#include <span>
#include <string_view>

#include "cli/cli_status.h"
#include "cli/commands.h"

namespace {

using varlo::cli::CliStatus;

// `help` alone describes every command, `help COMMAND` that one.
CliStatus RunHelp(std::span<char* const> arguments) {
  using namespace varlo::cli;
  if (arguments.empty()) {
    std::cout << Usage() << '\n';
    WriteHelp(Commands(), std::cout);
    return CliStatus::Success();
  }
  if (arguments.size() > 1) return CliStatus::Usage("help takes one command");
  const Command* command = FindCommand(arguments[0]);
  if (!command) return CliStatus::Usage("unknown command " + std::string(arguments[0]));
  WriteHelp({command, 1}, std::cout);
  return CliStatus::Success();
}

CliStatus Run(int argc, char** argv) {
  if (argc < 2) return CliStatus::Usage("no command given");
  const std::string_view name = argv[1];
  const std::span<char* const> rest(argv + 2, static_cast<std::size_t>(argc - 2));
  if (name == "help" || name == "--help" || name == "-h") return RunHelp(rest);
  const varlo::cli::Command* command = varlo::cli::FindCommand(name);
  if (!command) return CliStatus::Usage("unknown command " + std::string(name));
  return command->run(argv[0], rest);
}

// Output that did not reach standard output (a full disk, a closed pipe)
// is a failed run, whatever the command made of it.
bool StandardOutputFailed() {
  std::cout.flush();
  return !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
}

int Finish(const CliStatus& status) {
  if (!status.message.empty()) std::cerr << "varlo-cli: " << status.message << '\n';
  if (status.code == varlo::cli::kExitUsage) std::cerr << varlo::cli::Usage();
  if (StandardOutputFailed()) {
    std::cerr << "varlo-cli: cannot write to standard output\n";
    return status.ok() ? varlo::cli::kExitFileError : status.code;
  }
  return status.code;
}

}  // namespace

int main(int argc, char** argv) { return Finish(Run(argc, argv)); }
