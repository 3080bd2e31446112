// One search string (`cArrow`) and the ordered list that owns them.
//
// A string entered by the user has `text` and `source` null; a string
// generated from another one has an empty `text` and `source` set to its
// origin; a string added by hand among generated ones refers to itself.
// The list owns its strings through unique_ptr, so `source` pointers stay
// valid while strings are added after them.
//
// The scan state (`count`, `orderPending`, `progress`, `snapshot`) belongs
// to the matching engine and means something only while a document is
// scanned; a new string has it all zero.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace varlo {

enum Position : int16_t {
  Anywhere = 0,
  WordStart = 1,
  WordEnd = 2,
  WordMiddle = 3,
  WholeWord = 4,
};

// The scan's state at the first matched byte of a match attempt: where the
// match, its word, sentence, paragraph and context begin.
struct MatchSnapshot {
  int32_t start = 0;  // view position of the first matched byte
  int32_t contextPos = 0;
  int32_t contextIndex = 0;
  const char* wordPtr = nullptr;
  const char* matchPtr = nullptr;  // the first matched byte
  int32_t paragraphIndex = 0;
  int32_t sentenceIndex = 0;
  int32_t wordIndex = 0;
  bool atWordStart = false;  // the first matched byte begins its word
};

struct cArrow {
  std::string text;      // as entered; empty for a generated string
  std::string compared;  // the compared form, rebuilt at every search
  int16_t position = Anywhere;
  bool exclude = false;
  int32_t order = 0;
  const cArrow* source = nullptr;

  // Matches completed in the current context.
  int32_t count = 0;
  // Not yet met in the context being tested for "in order".
  bool orderPending = false;
  // Bytes of `compared` matched by the attempt in progress; 0 when none.
  int32_t progress = 0;
  MatchSnapshot snapshot;

  // Sets text and compared to the same value; position, exclusion and order stay.
  void SetValue(const std::string& value) {
    text = value;
    compared = value;
  }
};

using cArrowList = std::vector<std::unique_ptr<cArrow>>;

}  // namespace varlo
