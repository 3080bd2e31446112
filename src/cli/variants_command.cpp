/*
 * Prints the variants of each word on standard output, one a line in UTF-8, in the order the words
 * were given. Parsing fills a VariantsOptions, SetUpProcess provides the rules, and the words then
 * pass one by one through the closure. No document is opened, so no window is needed.
 */
#include "cli/variants_command.h"

#include <iostream>
#include <string>
#include <vector>

#include "base/code_page_1252.h"
#include "cli/argument_cursor.h"
#include "cli/cli_process.h"
#include "cli/console_sink.h"
#include "cli/option_rows.h"
#include "cli/shared_rows.h"
#include "orthography/compared_forms.h"
#include "orthography/genor_closure.h"

namespace varlo::cli {

namespace {

struct VariantsOptions {
  ProcessChoices process;
  // Stays 1 unless --level is given, as the help promises.
  int level = 1;
  std::vector<std::string> words;  // code page 1252
};

CommandTable VariantsTable(VariantsOptions& o) {
  std::vector<OptionRow> rows = {
      RulesRow(o.process),
      LevelRow(o.level),
  };
  return {.groups = {{{}, std::move(rows)}},
          .bare =
              [&o](std::string_view argument) {
                CliStatus status;
                // A word that cannot be converted is not added, and the status tells why.
                if (auto word = ToCp1252(argument, "a word", status)) o.words.push_back(*word);
                return status;
              },
          .check =
              [&o] {
                // Can be judged only after the last argument, since words and options may be
                // mixed.
                return o.words.empty() ? CliStatus::Usage("variants needs at least one word") : CliStatus::Success();
              }};
}

}  // namespace

std::vector<OptionGroupText> VariantsHelp() { return HelpOf(VariantsTable); }

CliStatus RunVariants(const char* programPath, std::span<char* const> arguments) {
  VariantsOptions o;
  CliStatus status = ReadCommandLine(VariantsTable(o), arguments);
  if (!status.ok()) return status;

  Process process;
  ConsoleSink sink;
  status = SetUpProcess(process, programPath, o.process, sink);
  if (!status.ok()) return status;
  // The rules rewrite compared forms, so each word is put in the form a
  // search string takes under "Générée" first.
  for (const std::string& word : o.words) {
    // Each word has its own closure: a variant reached from two words is printed under both.
    const VariantClosureResult closure =
        VariantClosure(process.genorRules, ModifiedForm(process.rules, word), o.level, nullptr);
    for (const std::string& variant : closure.words) std::cout << cp1252::ToUtf8(variant) << '\n';
    // The variants found before the cut are already printed. The notice goes to standard error, so
    // it does not mix with a redirected list, and the command still ends in success.
    if (closure.boundReached) {
      std::cerr << "varlo-cli: the variants of " << cp1252::ToUtf8(word) << " were cut at " << kGenorClosureBound
                << " words or at " << kMaxVariantBytes << " bytes a word\n";
    }
  }
  return CliStatus::Success();
}

}  // namespace varlo::cli
