// The search strings as the scan attempts them (`StringForms`): each
// compared form, with the position rule it is held to, once however many
// strings share them, since their attempts go alike and their matches
// come together; and the forms laid out in the order of their bytes, the
// order of the prefix index, so that the forms that may begin at one
// place, their bytes and their borders lie side by side.
//
// Only the strings that can match have a form: a compared form that is
// empty, or holds a 0, which no compared value is, never matches. The
// strings stand in the order of their forms, those of one form in list
// order, and those without one last (their entries), so that what the scan
// keeps for each string lies beside what it keeps for the forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "search/search_string.h"

namespace varlo::scan {

class StringForms {
 public:
  struct Form {
    std::size_t bytes = 0;  // where its compared form begins among the bytes of all
    // Where its border table begins, when it falls back: border[p], the
    // length of the longest proper prefix of its first p bytes that is
    // also a suffix of them, where a failed attempt falls back.
    std::size_t borders = 0;
    uint32_t length = 0;
    uint32_t strings = 0;  // the entries of its strings: [strings, stringsEnd)
    uint32_t stringsEnd = 0;
    int16_t position = Anywhere;
    bool fallsBack = false;  // some border is not empty
  };

  explicit StringForms(const cArrowList& strings);

  [[nodiscard]] std::size_t size() const { return forms_.size(); }
  [[nodiscard]] const Form& operator[](std::size_t f) const { return forms_[f]; }
  [[nodiscard]] const unsigned char* Bytes(const Form& form) const { return bytes_.data() + form.bytes; }
  [[nodiscard]] std::string_view View(const Form& form) const {
    return {reinterpret_cast<const char*>(Bytes(form)), form.length};
  }
  // The border of the first `matched` bytes of `form`, `matched` > 0.
  [[nodiscard]] int32_t Border(const Form& form, int32_t matched) const {
    return form.fallsBack ? borders_[form.borders + static_cast<std::size_t>(matched)] : 0;
  }
  // The index in the list of the string at each entry.
  [[nodiscard]] std::span<const int32_t> Entries() const { return strings_; }
  // The length of the longest form, 0 with none.
  [[nodiscard]] std::size_t Longest() const { return longest_; }

 private:
  std::vector<Form> forms_;
  std::vector<unsigned char> bytes_;
  std::vector<int32_t> borders_;
  std::vector<int32_t> strings_;
  std::size_t longest_ = 0;
};

}  // namespace varlo::scan
