// The commands of varlo-cli, in the order the usage lists them, and the
// usage and help made from their option tables.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_status.h"
#include "cli/option_table.h"

namespace varlo::cli {

struct Command {
  std::string_view name;
  std::string_view synopsis;  // what follows the name in the usage
  std::string_view summary;
  CliStatus (*run)(const char* programPath, std::span<char* const> arguments);
  std::vector<OptionGroupText> (*options)();
};

[[nodiscard]] std::span<const Command> Commands();
[[nodiscard]] const Command* FindCommand(std::string_view name);

// One line a command, then a line that points to `varlo-cli help`.
[[nodiscard]] std::string Usage();

// Each command's usage, summary and option table; a group shared by
// several commands is written the first time only.
void WriteHelp(std::span<const Command> commands, std::ostream& out);

}  // namespace varlo::cli
