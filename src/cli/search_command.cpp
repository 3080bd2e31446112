#include "cli/search_command.h"

#include <array>
#include <memory>

#include "base/blank_trim.h"
#include "cli/console_sink.h"
#include "cli/run_options.h"
#include "collections/collection_file.h"
#include "collections/collection_messages.h"
#include "search/genor_generation.h"
#include "orthography/genor_log.h"

namespace varlo::cli {
namespace {

constexpr std::array<std::string_view, 5> kPositionWords = {"any", "start", "end", "middle", "whole"};
constexpr std::array<std::string_view, 4> kOrthographyWords = {"identical", "upper", "modified",
                                                               "generated"};
constexpr std::array<std::string_view, 4> kContextWords = {"text", "word", "sentence", "paragraph"};
constexpr std::array<std::string_view, 3> kResultWords = {"identical", "upper", "modified"};

struct SearchOptions {
  RunOptions run;
  cArrowList strings;
  std::vector<std::string> thesaurusFiles;  // in the order given, after the strings before them
  FindDialogChoices dialog;
  bool saveGenerations = false;
  std::string generationsFile;  // empty: beside the program
};

void AddString(cArrowList& strings, std::string value) {
  auto string = std::make_unique<cArrow>();
  string->SetValue(value);
  strings.push_back(std::move(string));
}

// The option `argument` at the cursor; false for a bare argument.
CliStatus ReadSearchOption(std::string_view argument, ArgumentCursor& cursor, SearchOptions& o) {
  CliStatus status;
  if (argument == "-s" || argument == "--string") {
    if (auto v = cursor.Cp1252Value(argument, status)) {
      if (v->empty()) return CliStatus::Usage("a search string cannot be empty");
      AddString(o.strings, *v);
    }
  } else if (argument == "--position" || argument == "--exclude") {
    if (o.strings.empty()) return CliStatus::Usage(std::string(argument) + " follows a string");
    if (argument == "--exclude") {
      o.strings.back()->exclude = true;
    } else if (auto v = cursor.Value(argument, status)) {
      if (auto p = ToChoice(*v, argument, kPositionWords, status)) {
        o.strings.back()->position = static_cast<int16_t>(*p);
      }
    }
  } else if (argument == "--thesaurus") {
    if (auto v = cursor.Value(argument, status)) {
      auto entries = ReadCollectionFile(*v);
      if (!entries) return CliStatus::FileError("cannot read the thesaurus " + *v);
      for (const std::string& entry : *entries) {
        const std::string_view trimmed = TrimBlanks(entry);
        if (!trimmed.empty()) AddString(o.strings, std::string(trimmed));
      }
    }
  } else if (argument == "--ortho") {
    if (auto v = cursor.Value(argument, status)) {
      if (auto c = ToChoice(*v, argument, kOrthographyWords, status)) o.dialog.orthography = *c;
    }
  } else if (argument == "--level") {
    if (auto v = cursor.Value(argument, status)) {
      if (auto n = ToNumber(*v, argument, 1, 1000000, status)) o.dialog.generationLevel = *n;
    }
  } else if (argument == "--save-generations" || argument.starts_with("--save-generations=")) {
    o.saveGenerations = true;
    if (argument.starts_with("--save-generations=")) {
      o.generationsFile = std::string(argument.substr(argument.find('=') + 1));
    } else if (cursor.Remaining() > 1 && !cursor.Peek().starts_with("-")) {
      // A value before the document; the last argument is the document.
      o.generationsFile = std::string(cursor.Take());
    }
  } else if (argument == "--context") {
    if (auto v = cursor.Value(argument, status)) {
      if (auto c = ToChoice(*v, argument, kContextWords, status)) o.dialog.context = *c;
    }
  } else if (argument == "--ignore-separators") {
    o.dialog.separators = true;
  } else if (argument == "--all-strings") {
    o.dialog.allChecked = true;
  } else if (argument == "--in-order") {
    o.dialog.orderChecked = true;
  } else if (argument == "--result-form") {
    if (auto v = cursor.Value(argument, status)) {
      if (auto c = ToChoice(*v, argument, kResultWords, status)) {
        o.dialog.asOrthography = false;
        o.dialog.result = *c;
      }
    }
  } else if (argument == "--no-symbols") {
    o.dialog.symbols = false;
  } else if (!ReadRunOption(argument, cursor, o.run, status)) {
    return UnknownOption(argument);
  }
  return status;
}

CliStatus ReadArguments(std::span<char* const> arguments, SearchOptions& o) {
  // The Find dialog's defaults, with "Ignore les séparateurs" and "Toutes
  // les chaînes" unticked: from the command line they are asked for.
  o.dialog.separators = false;
  o.dialog.allChecked = false;
  const CliStatus status = ReadCommandArguments(
      arguments, o.run.target,
      [&o](std::string_view argument, ArgumentCursor& cursor) {
        return ReadSearchOption(argument, cursor, o);
      });
  if (!status.ok()) return status;
  if (o.strings.empty()) return CliStatus::Usage("give at least one string with -s");
  o.dialog.rightSort = o.run.rightSort;
  return CliStatus::Success();
}

// The variants of a run without the review dialog, logged to the file asked for.
VariantStep Variants(WindowCore& window, const SearchOptions& o) {
  if (!o.saveGenerations || o.generationsFile.empty()) return window.VariantsWithoutReview();
  return [&window, &o](SearchRequest& request) {
    GenorLog log;
    if (!log.Open(o.generationsFile)) {
      window.sink.ShowWarning(CannotWriteFileText(window.process.language, o.generationsFile));
    }
    request.variantsCut = GenerateVariants(request.strings, window.process.genorRules, request.generationLevel,
                                           log.IsOpen() ? &log : nullptr)
                              .boundReached;
    if (log.IsOpen() && !log.Close()) {
      window.sink.ShowWarning(CannotWriteFileText(window.process.language, o.generationsFile));
    }
    return true;
  };
}

}  // namespace

CliStatus RunSearchCommand(const char* programPath, std::span<char* const> arguments) {
  SearchOptions o;
  CliStatus status = ReadArguments(arguments, o);
  if (!status.ok()) return status;

  Process process;
  ConsoleSink sink;
  WindowCore window(process, sink);
  status = PrepareRun(programPath, o.run, process, sink, window, o.dialog.filterNames);
  if (!status.ok()) return status;

  window.request.strings = std::move(o.strings);
  NumberStrings(window.request.strings);
  o.dialog.allEnabled = o.dialog.orderEnabled = o.dialog.context != ContextText;
  o.dialog.saveGenerations = o.saveGenerations;
  o.dialog.corpus = !o.run.target.corpusFile.empty();
  SetFieldsFromDialog(window.request, o.dialog, window.HasDocument(), o.dialog.corpus);

  (void)window.Search(Variants(window, o), o.run.target.corpus);
  return RunEnd(sink, WriteOutput(window, o.run.output, o.run.target.corpus));
}

}  // namespace varlo::cli
