// One search string (`cArrow`) and the ordered list that owns them.
//
// A string entered by the user has `text` and `source` null; a string
// generated from another one has an empty `text` and `source` set to its
// origin; a string added by hand among generated ones refers to itself.
// The list owns its strings through unique_ptr, so `source` pointers stay
// valid while strings are added after them.
//
// A scan only reads its strings: what it knows of each while it runs is
// its own.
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

struct cArrow {
  std::string text;      // as entered; empty for a generated string
  std::string compared;  // the compared form, rebuilt at every search
  int16_t position = Anywhere;
  bool exclude = false;
  int32_t order = 0;
  const cArrow* source = nullptr;

  // Sets text and compared to the same value; position, exclusion and order stay.
  void SetValue(const std::string& value) {
    text = value;
    compared = value;
  }
};

using cArrowList = std::vector<std::unique_ptr<cArrow>>;

}  // namespace varlo
