/*
 * Walks the arguments once, sending each option to the row that matches it and everything else to
 * the table's `bare`. A row's value is taken from the same cursor, so it is not read again as an
 * argument. The first bad status ends the walk, and the table's `check` runs after a complete one.
 */
#include "cli/option_table.h"

#include <optional>

#include "cli/argument_cursor.h"

namespace varlo::cli {
namespace {

// A lone "-" is not an option and goes to `bare`.
bool IsOption(std::string_view argument) { return argument.starts_with("-") && argument.size() > 1; }

// The row of `argument`, which may be NAME=VALUE for a row whose value is
// optional.
const OptionRow* FindRow(const CommandTable& table, std::string_view argument) {
  for (const OptionGroup& group : table.groups) {
    for (const OptionRow& row : group.rows) {
      for (const std::string_view name : row.text.names) {
        if (argument == name) return &row;
        // For a name "--a", "--a=5" leaves "=5" and matches, while "--ab" leaves "b" and does not.
        // Rows of the other kinds match by the exact name alone.
        if (row.text.use == ValueUse::Optional && argument.starts_with(name) &&
            argument.substr(name.size()).starts_with("=")) {
          return &row;
        }
      }
    }
  }
  return nullptr;
}

std::optional<std::string> TakeValue(const OptionText& text, std::string_view argument, ArgumentCursor& cursor,
                                     CliStatus& status) {
  switch (text.use) {
    // An empty string, not nullopt, which ReadOption takes as a failure.
    case ValueUse::None: return std::string();
    case ValueUse::Required: return cursor.Value(argument, status);
    case ValueUse::Optional: break;
  }
  // The first equals sign splits the argument, so "--a=b=c" gives "b=c" and "--a=" an empty value.
  if (const std::size_t equals = argument.find('='); equals != std::string_view::npos) {
    return std::string(argument.substr(equals + 1));
  }
  // With "x doc" left, x becomes the value; with "doc" alone left, it stays for `bare`.
  if (cursor.Remaining() > 1 && !cursor.Peek().starts_with("-")) return std::string(cursor.Take());
  return std::string();
}

CliStatus ReadOption(const CommandTable& table, std::string_view argument, ArgumentCursor& cursor) {
  const OptionRow* row = FindRow(table, argument);
  if (!row) return CliStatus::Usage("unknown option " + std::string(argument));
  // Without an equals sign `find` gives npos, and the whole argument is the name.
  const std::string_view name = argument.substr(0, argument.find('='));
  CliStatus status;
  const std::optional<std::string> value = TakeValue(row->text, argument, cursor, status);
  return value ? row->apply(name, *value) : status;
}

}  // namespace

CliStatus ReadCommandLine(const CommandTable& table, std::span<char* const> arguments) {
  ArgumentCursor cursor(arguments);
  while (!cursor.AtEnd()) {
    const std::string_view argument = cursor.Take();
    const CliStatus status = IsOption(argument) ? ReadOption(table, argument, cursor) : table.bare(argument);
    if (!status.ok()) return status;
  }
  return table.check();
}

std::vector<OptionGroupText> HelpOf(const CommandTable& table) {
  std::vector<OptionGroupText> groups;
  for (const OptionGroup& group : table.groups) {
    OptionGroupText& text = groups.emplace_back(OptionGroupText{group.title, {}});
    for (const OptionRow& row : group.rows) text.rows.push_back(row.text);
  }
  return groups;
}

std::string Synopsis(const OptionText& text) {
  std::string synopsis;
  for (const std::string_view name : text.names) {
    if (!synopsis.empty()) synopsis += ", ";
    synopsis += name;
    // The placeholder is repeated after every name, inside the loop.
    if (text.use == ValueUse::Required) synopsis += " " + text.value;
    if (text.use == ValueUse::Optional) synopsis += " [" + text.value + "]";
  }
  return synopsis;
}

}  // namespace varlo::cli
