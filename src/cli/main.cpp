// varlo-cli: searches, word lists and document dumps from the command line,
// on the same engine as the desktop program.
#include <iostream>
#include <span>
#include <string_view>

#include "cli/cli_status.h"
#include "cli/dump_command.h"
#include "cli/search_command.h"
#include "cli/variants_command.h"
#include "cli/words_command.h"

namespace {

constexpr std::string_view kUsage =
    "usage: varlo-cli dump [--rules FILE] DOCUMENT\n"
    "       varlo-cli search [OPTIONS] (DOCUMENT | --corpus FILE)\n"
    "       varlo-cli words [OPTIONS] (DOCUMENT | --corpus FILE)\n"
    "       varlo-cli variants [--rules FILE] [--level N] WORD...\n"
    "Run 'varlo-cli help' for the options.\n";

int Finish(const varlo::cli::CliStatus& status) {
  if (!status.message.empty()) std::cerr << "varlo-cli: " << status.message << '\n';
  if (status.code == varlo::cli::kExitUsage) std::cerr << kUsage;
  return status.code;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace varlo::cli;
  if (argc < 2) return Finish(CliStatus::Usage("no command given"));
  const std::string_view command = argv[1];
  const std::span<char* const> rest(argv + 2, static_cast<std::size_t>(argc - 2));
  if (command == "dump") return Finish(RunDump(argv[0], rest));
  if (command == "search") return Finish(RunSearchCommand(argv[0], rest));
  if (command == "variants") return Finish(RunVariants(argv[0], rest));
  if (command == "words") return Finish(RunWordsCommand(argv[0], rest));
  if (command == "help" || command == "--help" || command == "-h") {
    std::cout << kUsage;
    return kExitSuccess;
  }
  return Finish(CliStatus::Usage("unknown command " + std::string(command)));
}
