/*
 * Turns one command line into one search and its written result. The option rows fill a
 * SearchOptions through references, so it must live as long as the table; strings are
 * order-sensitive, because some options change the string last added. After parsing, PrepareRun
 * readies the window, then the strings and dialog choices are handed over, and only then does the
 * search run. Variants supplies the step that generates spellings, with or without a log file of
 * its own.
 */
#include "cli/search_command.h"

#include <functional>
#include <memory>

#include "base/blank_trim.h"
#include "cli/argument_cursor.h"
#include "cli/console_sink.h"
#include "cli/option_rows.h"
#include "cli/run_options.h"
#include "cli/shared_rows.h"
#include "collections/collection_file.h"
#include "collections/collection_messages.h"
#include "orthography/genor_log.h"
#include "search/genor_generation.h"

namespace varlo::cli {
namespace {

// The same table feeds the row's value text and the parsing in ToChoice, so a word added here
// reaches both.
constexpr Word<int16_t> kPositionWords[] = {
    {"any", Anywhere}, {"start", WordStart}, {"end", WordEnd}, {"middle", WordMiddle}, {"whole", WholeWord}};
constexpr Word<Orthography> kOrthographyWords[] = {{"identical", Orthography::Identical},
                                                   {"upper", Orthography::Upper},
                                                   {"modified", Orthography::Modified},
                                                   {"generated", Orthography::Generated}};
constexpr Word<Context> kContextWords[] = {{"text", Context::Text},
                                           {"word", Context::Word},
                                           {"sentence", Context::Sentence},
                                           {"paragraph", Context::Paragraph}};

// What parsing gathers before any process exists. RunSearchCommand completes `dialog` from the
// other members once the target is open.
struct SearchOptions {
  RunOptions run;
  cArrowList strings;  // a thesaurus's entries come after the strings before it
  FindDialogChoices dialog;
  // Kept apart from the file name because --save-generations may come without one: true with an
  // empty name is a valid pair.
  bool saveGenerations = false;
  std::string generationsFile;  // empty: beside the program
};

// The list owns the new string. Its position and exclusion stay as cArrow sets them until a later
// option changes them.
void AddString(cArrowList& strings, const std::string& value) {
  auto string = std::make_unique<cArrow>();
  string->SetValue(value);
  strings.push_back(std::move(string));
}

// --position and --exclude change the string given before them.
ApplyOption ToLastString(SearchOptions& o, std::function<CliStatus(std::string_view, cArrow&)> change) {
  // The last string is looked up when the option is read, not when the row is made. With `-s chat
  // --position start -s chien`, only "chat" is tied to the start of a word. After --thesaurus, the
  // last string is the last entry added from that file.
  return [&o, change = std::move(change)](std::string_view option, std::string_view value) {
    // back() on an empty list is undefined, so an option that comes before any string has to stop
    // here.
    if (o.strings.empty()) return CliStatus::Usage(std::string(option) + " follows a string");
    return change(value, *o.strings.back());
  };
}

std::vector<OptionRow> StringRows(SearchOptions& o) {
  return {
      ValueRow({"-s", "--string"}, "TEXT", "adds a search string; repeatable",
               [&o](std::string_view option, std::string_view text) {
                 CliStatus status;
                 const auto value = ToCp1252(text, option, status);
                 // Only a value of no characters at all is refused; blanks are kept as typed,
                 // unlike those around thesaurus entries.
                 if (value && value->empty()) return CliStatus::Usage("a search string cannot be empty");
                 if (value) AddString(o.strings, *value);
                 return status;
               }),
      {{{"--position"},
        WordList<int16_t>(kPositionWords),
        ValueUse::Required,
        "where the string before it stands in a word (default any)"},
       ToLastString(o,
                    [](std::string_view word, cArrow& string) {
                      CliStatus status;
                      // An unknown word leaves the string's position as it was, and `status` takes
                      // the refusal back to the parser.
                      if (const auto p = ToChoice<int16_t>(word, "--position", kPositionWords, status)) {
                        string.position = *p;
                      }
                      return status;
                    })},
      {{{"--exclude"}, {}, ValueUse::None, "makes the string before it one to exclude"},
       ToLastString(o,
                    [](std::string_view, cArrow& string) {
                      string.exclude = true;
                      return CliStatus::Success();
                    })},
      ValueRow({"--thesaurus"}, "FILE", "adds every entry of a thesaurus file as a string",
               [&o](std::string_view, std::string_view path) {
                 // Read while the arguments are parsed, so the entries keep their place among the
                 // -s strings and an unreadable file ends the command before the rules are loaded.
                 // The entries do not pass through ToCp1252 as typed strings do.
                 const auto entries = ReadCollectionFile(std::string(path));
                 if (!entries) return CliStatus::FileError("cannot read the thesaurus " + std::string(path));
                 for (const std::string& entry : *entries) {
                   const std::string_view trimmed = TrimBlanks(entry);
                   // An entry of nothing but blanks would become an empty search string, which -s
                   // refuses too.
                   if (!trimmed.empty()) AddString(o.strings, std::string(trimmed));
                 }
                 return CliStatus::Success();
               }),
  };
}

std::vector<OptionRow> DialogRows(SearchOptions& o) {
  // `d` names o.dialog itself, so the lambdas that capture it stay valid after this function
  // returns, as long as `o` lives.
  FindDialogChoices& d = o.dialog;
  return {
      ChoiceRow<Orthography>({"--ortho"}, kOrthographyWords, "how words are compared (default modified)",
                             [&d](Orthography orthography) { d.orthography = orthography; }),
      LevelRow(d.generationLevel),
      {{{"--save-generations"},
        "FILE",
        ValueUse::Optional,
        "writes the generated variants to FILE (also --save-generations=FILE), else to the Genor "
        "list beside the program"},
       [&o](std::string_view, std::string_view path) {
         o.saveGenerations = true;
         // An empty path stands for the option given without a file.
         o.generationsFile = std::string(path);
         return CliStatus::Success();
       }},
      ChoiceRow<Context>({"--context"}, kContextWords,
                         "the stretch in which strings are tested together (default text)",
                         [&d](Context context) { d.context = context; }),
      FlagRow({"--ignore-separators"}, "as the check box \"Ignore les séparateurs\"", [&d] { d.separators = true; }),
      FlagRow({"--all-strings"}, "as the check box \"Toutes les chaînes\"", [&d] { d.allChecked = true; }),
      FlagRow({"--in-order"}, "as the check box \"Dans l'ordre\"", [&d] { d.orderChecked = true; }),
      ChoiceRow<ResultForm>({"--result-form"}, kResultFormWords,
                            "the form of the targets (default: that of the orthography)",
                            [&d](ResultForm result) {
                              // Without this the targets would go on following the orthography.
                              // The --ortho row touches neither field, so --result-form holds
                              // whether it comes before or after it.
                              d.asOrthography = false;
                              d.result = result;
                            }),
      FlagRow({"--no-symbols"}, "leaves the symbols out of the targets", [&d] { d.symbols = false; }),
  };
}

CommandTable SearchTable(SearchOptions& o) {
  std::vector<OptionRow> rows = StringRows(o);
  for (OptionRow& row : DialogRows(o)) rows.push_back(std::move(row));
  return {.groups = {{{}, std::move(rows)}, RunOptionGroup(o.run)},
          .bare = [&o](std::string_view argument) { return ReadDocumentArgument(argument, o.run.target); },
          .check =
              [&o] {
                // Tested before the target, so a bare `search` is told about the missing string
                // first.
                if (o.strings.empty()) return CliStatus::Usage("give at least one string with -s");
                return CheckRunOptions(o.run);
              }};
}

CliStatus ReadArguments(std::span<char* const> arguments, SearchOptions& o) {
  // The Find dialog's defaults, with "Ignore les séparateurs" and "Toutes
  // les chaînes" unticked: from the command line they are asked for.
  o.dialog.separators = false;
  o.dialog.allChecked = false;
  const CliStatus status = ReadCommandLine(SearchTable(o), arguments);
  // The option is shared with the word list and lands in `run`; the dialog needs its own copy,
  // which can be taken only after parsing.
  o.dialog.rightSort = o.run.rightSort;
  return status;
}

// The variants of a run without the review dialog, logged to the file asked for.
VariantStep Variants(WindowCore& window, const SearchOptions& o) {
  // Only a named file needs a step of its own. For --save-generations alone the window's step
  // serves, and RunSearchCommand passes the wish on in the dialog choices.
  if (!o.saveGenerations || o.generationsFile.empty()) return window.VariantsWithoutReview();
  // Holds references to the window and the options, so it may run only while both exist, as it
  // does within RunSearchCommand.
  return [&window, &o](SearchRequest& request) {
    GenorLog log;
    if (!log.Open(o.generationsFile)) {
      window.Sink().ShowWarning(CannotWriteFileText(window.ProcessValues().language, o.generationsFile));
    }
    // A log that did not open is passed as null: the variants are still generated and only their
    // list is lost.
    request.variantsCut = GenerateVariants(request.strings, window.ProcessValues().genorRules, request.generationLevel,
                                           log.IsOpen() ? &log : nullptr)
                              .boundReached;
    // Close is tried only on an open log, so a file that could not be opened is not warned about
    // twice.
    if (log.IsOpen() && !log.Close()) {
      window.Sink().ShowWarning(CannotWriteFileText(window.ProcessValues().language, o.generationsFile));
    }
    // Returned even when the log failed, since the variants are in the request either way.
    return true;
  };
}

}  // namespace

// Help and parsing build their table with the same function, so they cannot list different
// options.
std::vector<OptionGroupText> SearchHelp() { return HelpOf(SearchTable); }

CliStatus RunSearchCommand(const char* programPath, std::span<char* const> arguments) {
  SearchOptions o;
  CliStatus status = ReadArguments(arguments, o);
  if (!status.ok()) return status;

  Process process;
  ConsoleSink sink;
  // Made over the process and the sink before PrepareRun fills them, and declared after both so
  // that it is destroyed first.
  WindowCore window(process, sink);
  status = PrepareRun(programPath, o.run, process, sink, window, o.dialog.filterNames);
  if (!status.ok()) return status;

  window.SetSearchStrings(std::move(o.strings));
  // Over the whole text neither box is enabled, even if --all-strings or --in-order ticked it;
  // `--context sentence` enables both. The ticks themselves are left alone.
  o.dialog.allEnabled = o.dialog.orderEnabled = o.dialog.context != Context::Text;
  o.dialog.saveGenerations = o.saveGenerations;
  // Judged by the file name, not by the list read from it: a corpus file without entries is still
  // a corpus run.
  o.dialog.corpus = !o.run.target.corpusFile.empty();
  window.ApplyFindChoices(o.dialog, o.dialog.corpus);

  (void)window.Search(Variants(window, o), o.run.target.corpus);
  // Output is written whatever Search returned; warnings shown on the way decide the exit code in
  // RunEnd.
  return RunEnd(sink, WriteOutput(window, o.run.output));
}

}  // namespace varlo::cli
