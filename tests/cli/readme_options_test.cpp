// The README's option tables are the commands' option tables, row for row.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "cli/commands.h"
#include "support/file_bytes.h"

namespace varlo::test {
namespace {

using cli::OptionGroupText;
using cli::OptionText;

// A bare | would end the table cell, so any|start becomes any\|start.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) escaped += c == '|' ? std::string("\\|") : std::string(1, c);
  return escaped;
}

std::string MarkdownRow(const OptionText& row) {
  std::string names;
  for (const std::string_view name : row.names) {
    // A copy with a single name makes Synopsis describe that name alone, so an option with two
    // names gets two code spans, separated by a comma.
    OptionText one = row;
    one.names = {name};
    names += (names.empty() ? "`" : ", `") + Escaped(cli::Synopsis(one)) + "`";
  }
  return "| " + names + " | " + Escaped(row.help) + " |\n";
}

std::string MarkdownTable(const OptionGroupText& group) {
  std::string table = "| Option | Meaning |\n|---|---|\n";
  for (const OptionText& row : group.rows) table += MarkdownRow(row);
  return table;
}

TEST(ReadmeOptionTables, ShowEachGroupOfOptionsAsTheHelpDoes) {
  const std::string readme = ReadFileBytes(VARLO_README_PATH);
  // Stops here if the README could not be read, before each table is reported as lacking.
  ASSERT_FALSE(readme.empty()) << VARLO_README_PATH;
  std::set<std::string> rows;
  for (const cli::Command& command : cli::Commands()) {
    for (const OptionGroupText& group : command.options()) {
      const std::string table = MarkdownTable(group);
      // The blank line demanded on both sides makes this a match of the whole table: an extra row
      // at its top or bottom fails too.
      EXPECT_NE(readme.find("\n\n" + table + "\n"), std::string::npos)
          << "the README lacks this table of " << command.name << ":\n"
          << table;
      for (const OptionText& row : group.rows) rows.insert(MarkdownRow(row));
    }
  }
  // The other direction: a README row whose option no command has any more. Rows start with "|
  // `-", which passes over the heading, and getline drops the line feed that the stored rows end
  // with.
  std::istringstream lines(readme);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("| `-")) {
      EXPECT_TRUE(rows.contains(line + "\n")) << "no such option: " << line;
    }
  }
}

}  // namespace
}  // namespace varlo::test
