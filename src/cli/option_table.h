// The option table of a varlo-cli command: every option's names, the value
// it takes, its help text and what it does to the command's choices, with
// one reader for them all.
//
// A table is built over the choices it fills (each row's `apply` writes
// into them), read once from the command line, then checked as a whole:
// the reader stops at the first bad argument, and `check` refuses the
// combinations that cannot go together before anything has run. The same
// rows give `varlo-cli help` and the README's tables.
//
// An option is an argument that starts with "-" and is longer than that;
// every other argument goes to `bare`. A row's value is the next argument,
// whatever it looks like. A row whose value is optional takes it as
// NAME=VALUE, or as the next argument when that does not start with "-"
// and is not the last one (the last argument is the document).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_status.h"

namespace varlo::cli {

enum class ValueUse { None, Required, Optional };

// What the help shows of an option.
struct OptionText {
  std::vector<std::string_view> names;  // "-s", "--string"
  std::string value;                    // the value's placeholder: "FILE", "any|start"
  ValueUse use = ValueUse::None;
  std::string_view help;
};

// `option` is the name as typed, `value` the value in UTF-8 (empty for a
// flag and for an optional value left out). A bad value is told in the
// status returned.
using ApplyOption = std::function<CliStatus(std::string_view option, std::string_view value)>;

struct OptionRow {
  OptionText text;
  ApplyOption apply;
};

struct OptionGroup {
  std::string_view title;  // empty for the command's own options
  std::vector<OptionRow> rows;
};

struct CommandTable {
  std::vector<OptionGroup> groups;
  std::function<CliStatus(std::string_view argument)> bare;
  std::function<CliStatus()> check;  // once every argument is read
};

// Reads `arguments` (those after the command name) through `table`.
[[nodiscard]] CliStatus ReadCommandLine(const CommandTable& table, std::span<char* const> arguments);

// The groups' help, without the choices the rows are bound to.
struct OptionGroupText {
  std::string_view title;
  std::vector<OptionText> rows;
};
[[nodiscard]] std::vector<OptionGroupText> HelpOf(const CommandTable& table);

// The help of the table that `table` builds over fresh choices.
template <typename Options>
[[nodiscard]] std::vector<OptionGroupText> HelpOf(CommandTable (*table)(Options&)) {
  Options unused;
  return HelpOf(table(unused));
}

// The option as the help shows it: "-s TEXT, --string TEXT".
[[nodiscard]] std::string Synopsis(const OptionText& text);

}  // namespace varlo::cli
