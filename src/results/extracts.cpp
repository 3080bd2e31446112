/*
 * Turns the occurrences of the targets into an ordered list of distinct extracts, and cuts the
 * bytes of an extract out of a text. The bounds include the last byte and are checked against a
 * text only in ExtractBytes, when the extract is quoted.
 */
#include "results/extracts.h"

#include <algorithm>
#include <utility>

#include "base/code_page_1252.h"
#include "search/search_request.h"

namespace varlo {
namespace {

bool ExtractBefore(const Extract& a, const Extract& b) {
  if (const int byCase = cp1252::CompareIgnoringCase(a.label, b.label); byCase != 0) return byCase < 0;
  // Without this step, files whose labels differ only in case would mix by position, and
  // WriteExtracts would open them over and over.
  if (a.label != b.label) return a.label < b.label;
  return std::pair(a.first, a.last) < std::pair(b.first, b.last);
}

}  // namespace

std::pair<int32_t, int32_t> ExtractBounds(const cStart& start, ExtractKind kind) {
  switch (kind) {
    case ExtractKind::Words: return {start.wordStart, start.wordEnd};
    case ExtractKind::Sentences: return {start.sentenceStart, start.sentenceEnd};
    case ExtractKind::Paragraphs: return {start.paragraphStart, start.paragraphEnd};
    case ExtractKind::None: break;
  }
  return {0, 0};
}

std::string_view ExtractBytes(std::string_view text, int32_t first, int32_t last) {
  if (first < 0) first = 0;
  const auto begin = static_cast<std::size_t>(first);
  if (begin >= text.size()) return {};
  // In a text of 10 bytes, bounds 4 and 6 give end 7, so three bytes; a last of 20 is cut to end
  // 10, and a last of 3, below the start, gives 10 as well.
  const std::size_t end = last < first ? text.size() : std::min(static_cast<std::size_t>(last) + 1, text.size());
  return text.substr(begin, end - begin);
}

std::vector<Extract> CollectExtracts(const cTargetList& targets, ExtractKind kind) {
  std::vector<Extract> extracts;
  if (kind == ExtractKind::None) return extracts;
  for (std::size_t t = 0; t < targets.size(); ++t) {
    const cTarget& target = targets[t];
    for (const cStart& start : target.starts) {
      const auto [first, last] = ExtractBounds(start, kind);
      extracts.push_back({target.label, first, last});
    }
  }
  std::sort(extracts.begin(), extracts.end(), ExtractBefore);
  // std::unique drops only equal neighbours, hence the sort before it: two occurrences in one
  // sentence have equal bounds and leave one extract.
  extracts.erase(std::unique(extracts.begin(), extracts.end()), extracts.end());
  return extracts;
}

ExtractKind ExtractKindForContext(Context context) {
  switch (context) {
    case Context::Sentence: return ExtractKind::Sentences;
    case Context::Paragraph: return ExtractKind::Paragraphs;
    case Context::Text:
    case Context::Word: break;
  }
  return ExtractKind::None;
}

}  // namespace varlo
