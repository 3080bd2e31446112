// One completed match waiting for its context to close (`cMatch`).
//
// Pointers point into the scanned document's NUL-terminated text. Indices
// are text indices, `start` and `length` view positions. An end that is not
// known yet is 0, `wordEnd` null. `contextSize` and `contextLength` include
// the separator that closed the context; both are 0, and `contextStart` -1,
// under the context "Texte".
#pragma once

#include <cstdint>

namespace varlo {

struct cMatch {
  const char* wordStart = nullptr;  // first compared byte of the word where the match begins
  const char* wordEnd = nullptr;    // last compared byte of the word where it ends
  int32_t paragraphStart = 0;
  int32_t paragraphEnd = 0;
  int32_t sentenceStart = 0;
  int32_t sentenceEnd = 0;
  int32_t wordStartIndex = 0;
  int32_t wordEndIndex = 0;
  int32_t start = 0;
  int32_t length = 0;
  int32_t matchEnd = 0;  // the last matched byte
  int32_t stringIndex = 0;
  int32_t contextStart = 0;
  int32_t contextLength = 0;
  int32_t contextIndex = 0;
  int32_t contextSize = 0;
  bool atWordStart = false;  // the first matched byte begins its word
};

}  // namespace varlo
