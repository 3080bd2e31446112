#include "search/word_list_stretches.h"

#include <algorithm>
#include <cstdint>

#include "base/parallel_tasks.h"
#include "document/view_positions.h"

namespace varlo {

namespace {

// More stretches than threads, so that a thread slowed by other work on
// the machine leaves its share to the others.
constexpr std::size_t kStretchesPerThread = 2;

// The index just after the first paragraph separator at or after `at`, or
// the end of the text.
std::size_t AfterParagraphEnd(std::string_view text, const RuleTables& tables, std::size_t at) {
  for (std::size_t i = at; i < text.size(); ++i) {
    if (tables.charClass[static_cast<unsigned char>(text[i])] == ParagraphSeparator) return i + 1;
  }
  return text.size();
}

}  // namespace

std::vector<TextStretch> SplitAtParagraphs(std::string_view text, const RuleTables& tables, int threads) {
  const std::size_t most = static_cast<std::size_t>(std::max(threads, 1)) * kStretchesPerThread;
  const std::size_t wanted = threads <= 1 ? 1 : std::clamp<std::size_t>(text.size() / kMinStretchBytes, 1, most);
  const std::size_t size = text.size() / wanted;
  std::vector<TextStretch> stretches;
  std::size_t from = 0;
  do {
    const std::size_t to = stretches.size() + 1 == wanted ? text.size() : AfterParagraphEnd(text, tables, from + size);
    stretches.push_back({.from = static_cast<int32_t>(from), .to = static_cast<int32_t>(to)});
    from = to;
  } while (from < text.size());

  // A line break takes two view positions, any other byte one. Those of
  // the last stretch come after every stretch's start.
  std::vector<int32_t> lineBreaks(stretches.size());
  RunTasks(threads, stretches.size() - 1, [&](std::size_t k) {
    const std::string_view bytes = text.substr(static_cast<std::size_t>(stretches[k].from),
                                               static_cast<std::size_t>(stretches[k].to - stretches[k].from));
    lineBreaks[k] = static_cast<int32_t>(CountLineBreaks(bytes));
  });
  int32_t breaksBefore = 0;
  for (std::size_t k = 0; k < stretches.size(); ++k) {
    stretches[k].viewFrom = stretches[k].from + breaksBefore;
    breaksBefore += lineBreaks[k];
  }
  return stretches;
}

}  // namespace varlo
