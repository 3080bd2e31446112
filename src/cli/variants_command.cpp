#include "cli/variants_command.h"

#include <iostream>
#include <string>
#include <vector>

#include "cli/argument_cursor.h"
#include "cli/cli_process.h"
#include "cli/run_options.h"
#include "cli/console_sink.h"
#include "base/code_page_1252.h"
#include "orthography/compared_forms.h"
#include "orthography/genor_closure.h"

namespace varlo::cli {

CliStatus RunVariants(const char* programPath, std::span<char* const> arguments) {
  ArgumentCursor cursor(arguments);
  ProcessChoices choices;
  int level = 1;
  std::vector<std::string> words;
  CliStatus status;
  while (!cursor.AtEnd()) {
    const std::string_view argument = cursor.Take();
    if (argument == "--rules") {
      const auto value = cursor.Value(argument, status);
      if (!value) return status;
      choices.rulesFile = *value;
    } else if (argument == "--level") {
      const auto value = cursor.Value(argument, status);
      const auto number = value ? ToNumber(*value, argument, 1, 1000000, status) : std::nullopt;
      if (!number) return status;
      level = *number;
    } else if (argument.starts_with("-") && argument.size() > 1) {
      return UnknownOption(argument);
    } else {
      const auto word = ToCp1252(argument, "a word", status);
      if (!word) return status;
      words.push_back(*word);
    }
  }
  if (words.empty()) return CliStatus::Usage("variants needs at least one word");

  Process process;
  ConsoleSink sink;
  status = SetUpProcess(process, programPath, choices, sink);
  if (!status.ok()) return status;
  // The rules rewrite compared forms, so each word is put in the form a
  // search string takes under "Générée" first.
  for (const std::string& word : words) {
    const VariantClosureResult closure =
        VariantClosure(process.genorRules, ModifiedForm(process.rules, word), level, nullptr);
    for (const std::string& variant : closure.words) std::cout << cp1252::ToUtf8(variant) << '\n';
    if (closure.boundReached) {
      std::cerr << "varlo-cli: the variants of " << cp1252::ToUtf8(word) << " were cut at "
                << kGenorClosureBound << " words or at " << kMaxVariantBytes << " bytes a word\n";
    }
  }
  return CliStatus::Success();
}

}  // namespace varlo::cli
