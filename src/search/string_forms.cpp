/*
 * Turns the list of search strings into sorted, distinct forms held in flat arrays. The
 * constructor sorts the usable strings so that equal ones become neighbours, then opens a form at
 * each change of bytes or position rule and adds the following equals to it. Forms refer to their
 * bytes, borders and strings by offset, so the arrays can grow while they are being filled.
 */
#include "search/string_forms.h"

#include <algorithm>
#include <string>

namespace varlo::scan {

namespace {

// The first eight bytes of `s`, the first highest, padded with zeros: as no
// byte of a form is 0, packed beginnings order as the forms' bytes do.
uint64_t Packed(const std::string& s) {
  uint64_t packed = 0;
  // "AB" packs to 0x4142000000000000, which comes before "ABA", 0x4142410000000000.
  for (std::size_t i = 0; i < 8; ++i) packed = packed << 8 | (i < s.size() ? static_cast<unsigned char>(s[i]) : 0u);
  return packed;
}

// Appends the border table of `s` to `borders`; whether some border is not
// empty.
bool AppendBorders(std::string_view s, std::vector<int32_t>& borders) {
  const std::size_t at = borders.size();
  borders.resize(at + s.size() + 1, 0);
  // The pointer is taken after the resize, which may move the array.
  int32_t* const border = borders.data() + at;
  int32_t k = 0;
  bool any = false;
  // For "ABAB" the table becomes 0, 0, 0, 1, 2: its first four bytes begin and end with "AB". On a
  // mismatch, `k` drops to the next shorter border until one can be extended or none is left.
  for (std::size_t p = 1; p < s.size(); ++p) {
    while (k > 0 && s[p] != s[static_cast<std::size_t>(k)]) k = border[k];
    if (s[p] == s[static_cast<std::size_t>(k)]) ++k;
    border[p + 1] = k;
    any = any || k > 0;
  }
  // A table of zeros is given back, and Border answers 0 from `fallsBack` without reading it.
  if (!any) borders.resize(at);
  return any;
}

}  // namespace

StringForms::StringForms(const cArrowList& strings) {
  struct Entry {
    uint64_t packed;
    const cArrow* string;
    int32_t index;
  };
  std::vector<Entry> entries;
  std::vector<int32_t> formless;
  entries.reserve(strings.size());
  for (std::size_t k = 0; k < strings.size(); ++k) {
    const std::string& c = strings[k]->compared;
    if (c.empty() || c.find('\0') != std::string::npos) {
      formless.push_back(static_cast<int32_t>(k));
    } else {
      entries.push_back({Packed(c), strings[k].get(), static_cast<int32_t>(k)});
    }
  }
  // By bytes, then position rule, then list order.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.packed != b.packed) return a.packed < b.packed;
    // Reached only when the first eight bytes agree. std::string compares its bytes as unsigned,
    // so this order agrees with the packed one.
    if (const int bytes = a.string->compared.compare(b.string->compared); bytes != 0) return bytes < 0;
    if (a.string->position != b.string->position) return a.string->position < b.string->position;
    return a.index < b.index;
  });
  strings_.reserve(strings.size());
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const cArrow& s = *entries[e].string;
    // Equal neighbours share a form: "AB" twice with one position rule gives one form with two
    // entries, while another rule gives a second form.
    if (e == 0 || s.compared != entries[e - 1].string->compared || s.position != entries[e - 1].string->position) {
      Form form;
      form.bytes = bytes_.size();
      form.length = static_cast<uint32_t>(s.compared.size());
      form.borders = borders_.size();
      form.fallsBack = AppendBorders(s.compared, borders_);
      form.strings = static_cast<uint32_t>(strings_.size());
      form.position = s.position;
      bytes_.insert(bytes_.end(), s.compared.begin(), s.compared.end());
      longest_ = std::max(longest_, s.compared.size());
      forms_.push_back(form);
    }
    strings_.push_back(entries[e].index);
    forms_.back().stringsEnd = static_cast<uint32_t>(strings_.size());
  }
  // These entries lie past the `stringsEnd` of every form, so no form leads to them.
  strings_.insert(strings_.end(), formless.begin(), formless.end());
}

}  // namespace varlo::scan
