// Rules, requests and searches for the tests of the matching engine.
//
// The rules: the space, ',', ';' and ':' end words; '.', '!' and '?' end
// sentences; the line feed ends paragraphs; '-' and the apostrophe are
// symbols. 'é' upper-cases to 'É', which substitutes to 'E', and the pair
// PH=F rewrites "ph". Every other byte is a letter.
#pragma once

#include <initializer_list>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "orthography/filters.h"
#include "orthography/rule_tables.h"
#include "search/document_scan.h"
#include "search/page_positions.h"
#include "search/search_request.h"
#include "search/search_run.h"
#include "search/targets.h"

namespace varlo::test {

inline RuleTables TestRules() {
  RuleTables tables;
  for (const char c : std::string_view(" ,;:")) tables.charClass[static_cast<unsigned char>(c)] = WordSeparator;
  for (const char c : std::string_view(".!?")) tables.charClass[static_cast<unsigned char>(c)] = SentenceSeparator;
  tables.charClass['\n'] = ParagraphSeparator;
  tables.charClass['-'] = Symbol;
  tables.charClass['\''] = Symbol;
  tables.upperTable[0xE9] = 0xC9;        // é -> É
  tables.substitutionTable[0xC9] = 'E';  // É -> E
  tables.substitutionPairs.push_back({"PH", "F"});
  IndexSubstitutionPairs(tables);
  return tables;
}

// One search string as a test writes it.
struct StringSpec {
  std::string text;
  int position = Anywhere;
  bool exclude = false;
  int order = 0;
};

// The options a test changes; the others stay as a new request has them.
struct Options {
  Orthography orthography = Orthography::Upper;
  Context context = Context::Text;
  bool ignoreSeparators = false;
  bool allStrings = false;
  bool inOrder = false;
  ResultForm resultForm = ResultForm::Upper;
  bool showSymbols = false;
};

inline SearchRequest MakeRequest(const std::vector<StringSpec>& strings, const Options& options) {
  SearchRequest request;
  for (const StringSpec& spec : strings) {
    auto s = std::make_unique<cArrow>();
    s->SetValue(spec.text);
    s->position = static_cast<int16_t>(spec.position);
    s->exclude = spec.exclude;
    s->order = spec.order;
    request.strings.push_back(std::move(s));
  }
  request.SetOrthography(options.orthography);
  request.context = options.context;
  request.ignoreSeparators = options.ignoreSeparators;
  request.allStrings = options.allStrings;
  request.inOrder = options.inOrder;
  request.resultForm = options.resultForm;
  request.showSymbols = options.showSymbols;
  return request;
}

// Prepares the request's strings and scans `text` into `targets`.
inline void Scan(const RuleTables& tables, SearchRequest& request, const std::string& text, cTargetList& targets,
                 std::string_view label = "", const PagePositions& pages = PagePositions()) {
  PrepareStrings(request, tables);
  SearchText(text, pages, request, request.strings, request.filters, label, tables, targets);
}

// A target as a test expects it: its key and the starts of its occurrences.
struct Found {
  std::string key;
  std::vector<int> starts;
  bool operator==(const Found&) const = default;
};

inline std::vector<Found> Listed(const cTargetList& targets) {
  std::vector<Found> found;
  for (std::size_t t = 0; t < targets.size(); ++t) {
    Found f{targets[t].key, {}};
    for (const cStart& s : targets[t].starts) f.starts.push_back(s.start);
    found.push_back(f);
  }
  return found;
}

inline std::ostream& operator<<(std::ostream& out, const Found& f) {
  out << '{' << f.key << ':';
  for (const int s : f.starts) out << ' ' << s;
  return out << '}';
}

// Every field of every target and occurrence, one target a line.
inline std::string Listing(const cTargetList& targets) {
  std::ostringstream out;
  for (std::size_t t = 0; t < targets.size(); ++t) {
    const cTarget& target = targets[t];
    out << target.label << '|' << target.key << " span " << target.span << " string " << target.stringIndex
        << " current " << target.current << ':';
    for (const cStart& s : target.starts) {
      out << " {" << s.start << ' ' << s.length << ' ' << s.contextStart << ' ' << s.contextLength << ' '
          << s.contextIndex << ' ' << s.contextSize << ' ' << s.page << ' ' << s.folio << ' ' << s.side << ' '
          << s.paragraphStart << '-' << s.paragraphEnd << ' ' << s.sentenceStart << '-' << s.sentenceEnd << ' '
          << s.wordStart << '-' << s.wordEnd << '}';
    }
    out << '\n';
  }
  return out.str();
}

}  // namespace varlo::test
