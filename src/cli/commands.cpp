/*
 * Keeps the commands in one constant table from which name lookup, the usage and the help are all
 * made, so an entry added there reaches all three. An entry carries a function that runs the
 * command and one that returns its option groups, and the help calls the second as it writes.
 */
#include "cli/commands.h"

#include <set>

#include "cli/dump_command.h"
#include "cli/search_command.h"
#include "cli/variants_command.h"
#include "cli/words_command.h"

namespace varlo::cli {
namespace {

// FindCommand and Commands hand out pointers into this array, which stay valid for the whole run.
constexpr Command kCommands[] = {
    {"dump", "[--rules FILE] DOCUMENT",
     "prints the document model (text, marks with their pictures, notes, lines) as JSON in UTF-8", RunDump, DumpHelp},
    {"search", "[OPTIONS] (DOCUMENT | --corpus FILE)",
     "runs one search as the Find dialog's \"OK\" does and writes its result", RunSearchCommand, SearchHelp},
    {"words", "[OPTIONS] (DOCUMENT | --corpus FILE)",
     "counts every word as the word-list dialog does and writes the result", RunWordsCommand, WordsHelp},
    {"variants", "[--rules FILE] [--level N] WORD...",
     "prints the orthographic variants the [Genor] rules make of each word, one a line", RunVariants, VariantsHelp},
};

void WriteGroup(const OptionGroupText& group, std::ostream& out) {
  out << '\n' << (group.title.empty() ? "Options" : group.title) << ":\n";
  for (const OptionText& row : group.rows) out << "  " << Synopsis(row) << "\n      " << row.help << '\n';
}

}  // namespace

std::span<const Command> Commands() { return kCommands; }

const Command* FindCommand(std::string_view name) {
  for (const Command& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

std::string Usage() {
  std::string usage;
  for (const Command& command : kCommands) {
    // The first entry finds `usage` empty and gets the label; later ones get as many spaces, so
    // the commands line up.
    usage += (usage.empty() ? "usage: " : "       ") + std::string("varlo-cli ") + std::string(command.name) + " " +
             std::string(command.synopsis) + "\n";
  }
  return usage + "Run 'varlo-cli help' for the options.\n";
}

void WriteHelp(std::span<const Command> commands, std::ostream& out) {
  std::set<std::string_view> written;
  for (const Command& command : commands) {
    // Comparing addresses tells the first command, so the blank line falls between commands and
    // `help dump` starts without one.
    if (&command != commands.data()) out << '\n';
    out << "varlo-cli " << command.name << ' ' << command.synopsis << "\n  " << command.summary << '\n';
    for (const OptionGroupText& group : command.options()) {
      // Untitled groups skip the set and are written for every command. For a titled one, `insert`
      // reports true the first time the title is seen.
      if (group.title.empty() || written.insert(group.title).second) WriteGroup(group, out);
    }
  }
}

}  // namespace varlo::cli
