/*
 * Runs the stages of a search on one request and one target list that the caller owns. A cancelled
 * variant step ends the run before the targets are emptied, so the earlier results survive. The
 * closing stage drops the generated strings first, then writes the status line and sorts.
 */
#include "search/search_run.h"

#include <algorithm>

#include "orthography/compared_forms.h"
#include "search/document_scan.h"
#include "search/genor_generation.h"
#include "search/target_order.h"

namespace varlo {

void PrepareStrings(SearchRequest& request, const RuleTables& tables) {
  for (auto& s : request.strings) {
    // `substitute` is tested first because SetOrthography turns `upperCase` on along with it.
    if (request.substitute) {
      s->compared = ModifiedForm(tables, s->text);
    } else {
      // UpperForm works on this copy, so `text` stays as entered.
      s->compared = s->text;
      if (request.upperCase) UpperForm(tables, s->compared);
    }
  }
}

void RemoveGeneratedStrings(cArrowList& strings) {
  // A string that refers to itself has a source too and goes with the others. The pointer is only
  // compared with null, never followed, so the order of removal does not matter.
  std::erase_if(strings, [](const std::unique_ptr<cArrow>& s) { return s->source != nullptr; });
}

bool PrepareSearch(SearchRequest& request, const RuleTables& tables, const VariantStep& variants) {
  // This comes before the variant step because it rebuilds `compared` from `text`, which is empty
  // in a generated string.
  PrepareStrings(request, tables);
  // Cleared on each run, so that a cut in an earlier search is not reported in this one's status
  // line.
  request.variantsCut = false;
  // The step is tested before it is called, since calling an empty std::function throws.
  if (request.generate && variants && !variants(request)) {
    // The step may have added strings before it was cancelled.
    RemoveGeneratedStrings(request.strings);
    return false;
  }
  return true;
}

bool BeginSearch(SearchRequest& request, const RuleTables& tables, const VariantStep& variants, cTargetList& targets) {
  if (!PrepareSearch(request, tables, variants)) return false;
  targets.Clear();
  return true;
}

std::string SearchStatusLine(const SearchRequest& request, const cTargetList& targets, const LanguageTables& language) {
  std::string line = "\"";
  // Strings AB and CD, the second excluded, read as "AB + !CD".
  for (std::size_t k = 0; k < request.strings.size(); ++k) {
    const cArrow& s = *request.strings[k];
    if (k > 0) line += " + ";
    if (s.exclude) line += '!';
    // The compared form is shown as far as it is a text: upper-casing turns
    // control characters into NULs.
    line += s.compared.c_str();
  }
  line += '"';
  if (request.context != Context::Text) {
    static constexpr const char* kContextCaptions[] = {"Mot", "Phrase", "Paragraphe"};
    // The captions start at Word, so Paragraph gives 3 - 1 = 2, the last one. Text would give -1,
    // which the test above keeps out.
    const int caption = static_cast<int>(request.context) - static_cast<int>(Context::Word);
    line += " (";
    line += language.TranslateText("Contx : ");
    line += language.TranslateText(kContextCaptions[caption]);
    if (request.allStrings) line += ", " + language.TranslateText("tout");
    if (request.inOrder) line += ", " + language.TranslateText("dans l'ordre");
    line += ')';
  }
  line += language.TranslateText("  Mots : ");
  line += std::to_string(targets.size());
  line += language.TranslateText("  Occurrences : ");
  line += std::to_string(targets.TotalOccurrences());
  if (request.variantsCut) line += "  " + VariantBoundText(language);
  return line;
}

int FinishSearch(SearchRequest& request, cTargetList& targets, const LanguageTables& language, MessageSink& sink) {
  // The strings go before the line is built, so that it names only those that remain.
  RemoveGeneratedStrings(request.strings);
  sink.SetStatus(SearchStatusLine(request, targets, language));
  const int code = request.rightSort ? SortRightKeyUp : SortKeyUp;
  SortTargets(targets, code, false);
  return code;
}

SearchOutcome RunSearch(SearchRequest& request, const cRtf& document, const RuleTables& tables,
                        const VariantStep& variants, const LanguageTables& language, MessageSink& sink,
                        cTargetList& targets) {
  if (!BeginSearch(request, tables, variants, targets)) return {true, 0};
  SearchDocument(document, request, request.strings, request.filters, "", tables, targets);
  return {false, FinishSearch(request, targets, language, sink)};
}

}  // namespace varlo
