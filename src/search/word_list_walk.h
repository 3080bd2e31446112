// The walk of a word list over a stretch of text: where each word's first
// and last letters stand, and where the sentence and the paragraph it lies
// in begin.
//
// A word runs from a Letter to the last Letter before the next separator.
// A stretch begins at the start of the text or just after a paragraph
// separator, where the walk of the whole text would stand in the same state:
// no word open, a paragraph about to begin. So the words of a text are those
// of its stretches, walked each on its own.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "document/view_positions.h"
#include "orthography/rule_tables.h"

namespace varlo {

// One word of a text. Indices are text indices, positions view positions.
struct ScannedWord {
  const char* first = nullptr;
  int32_t firstIndex = 0;
  int32_t firstPos = 0;
  int32_t lastIndex = 0;
  int32_t lastPos = 0;
  int32_t sentenceStart = 0;
  int32_t paragraphStart = 0;

  [[nodiscard]] int32_t Bytes() const { return lastIndex - firstIndex + 1; }
  [[nodiscard]] bool BeginsSentence() const { return sentenceStart == firstIndex; }
  [[nodiscard]] bool BeginsParagraph() const { return paragraphStart == firstIndex; }
};

// A stretch of a text: the text indices [from, to) and the view position
// of `from`.
struct TextStretch {
  int32_t from = 0;
  int32_t to = 0;
  int32_t viewFrom = 0;
};

// Calls `onWord(word)` for every word of `stretch` of `text` that a
// separator closes, in text order, and `onSeparator(cls, lastIndex)` at
// every separator after its word, with the text index of the last letter
// read so far (0 before any).
template <typename OnWord, typename OnSeparator>
void WalkWords(std::string_view text, TextStretch stretch, const RuleTables& tables, OnWord&& onWord,
               OnSeparator&& onSeparator) {
  const auto& charClass = tables.charClass;
  const char* const begin = text.data();
  const char* const end = begin + stretch.to;
  int level = ParagraphSeparator;
  bool open = false;
  ScannedWord word;
  int32_t j = stretch.viewFrom;
  for (const char* p = begin + stretch.from; p != end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    const int cls = charClass[c];
    if (cls == Letter) {
      const auto i = static_cast<int32_t>(p - begin);
      if (!open) {
        open = true;
        if (level == ParagraphSeparator) word.paragraphStart = i;
        if (level >= SentenceSeparator) word.sentenceStart = i;
        level = 0;
        word.first = p;
        word.firstIndex = i;
        word.firstPos = j;
      }
      word.lastIndex = i;
      word.lastPos = j;
    } else if (cls >= WordSeparator) {
      if (open) onWord(static_cast<const ScannedWord&>(word));
      open = false;
      onSeparator(cls, word.lastIndex);
      level = std::max(level, cls);
    }
    j += ViewWidth(c);
  }
  // A word still open here has no separator after it and is not counted.
}

}  // namespace varlo
