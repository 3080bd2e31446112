// The forms the scan attempts: one for each compared form and position rule,
// in the order of their bytes, with their strings in list order, and the
// strings that cannot match left without one.
#include "search/string_forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace varlo::scan {
namespace {

struct Spec {
  std::string compared;
  int16_t position = Anywhere;
};

struct FormSeen {
  std::string bytes;
  int16_t position;
  std::vector<int32_t> strings;
  bool operator==(const FormSeen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const FormSeen& f) {
  out << '{' << f.bytes << ' ' << f.position << ':';
  for (const int32_t k : f.strings) out << ' ' << k;
  return out << '}';
}

struct FormsCase {
  const char* name;
  std::vector<Spec> strings;
  std::vector<FormSeen> forms;
  std::vector<int32_t> withoutForm;  // in list order, after the others
};

const FormsCase kCases[] = {
    {"strings alike share a form, in list order",
     {{"CHAT"}, {"AB"}, {"CHAT"}},
     {{"AB", Anywhere, {1}}, {"CHAT", Anywhere, {0, 2}}},
     {}},
    {"a position rule makes a form of its own",
     {{"AB", WordEnd}, {"AB"}, {"AB", WordEnd}},
     {{"AB", Anywhere, {1}}, {"AB", WordEnd, {0, 2}}},
     {}},
    {"a form before those it begins, bytes unsigned",
     {{"ABC"}, {"\xC9T\xC9"}, {"AB"}, {"ABCDEFGHIJ"}, {"ABCDEFGHIA"}},
     {{"AB", Anywhere, {2}},
      {"ABC", Anywhere, {0}},
      {"ABCDEFGHIA", Anywhere, {4}},
      {"ABCDEFGHIJ", Anywhere, {3}},
      {"\xC9T\xC9", Anywhere, {1}}},
     {}},
    {"an empty form and one holding a 0 never match",
     {{""}, {"A"}, {std::string("A\0B", 3)}},
     {{"A", Anywhere, {1}}},
     {0, 2}},
};

void ExpectForms(const FormsCase& c) {
  SCOPED_TRACE(c.name);
  cArrowList list;
  for (const Spec& spec : c.strings) {
    auto s = std::make_unique<cArrow>();
    s->compared = spec.compared;
    s->position = spec.position;
    list.push_back(std::move(s));
  }
  const StringForms forms(list);
  std::vector<FormSeen> seen;
  for (std::size_t f = 0; f < forms.size(); ++f) {
    const StringForms::Form& form = forms[f];
    FormSeen one{std::string(forms.View(form)), form.position, {}};
    for (uint32_t e = form.strings; e < form.stringsEnd; ++e) one.strings.push_back(forms.Entries()[e]);
    seen.push_back(one);
  }
  EXPECT_EQ(seen, c.forms);
  const std::vector<int32_t> last(forms.Entries().end() - static_cast<std::ptrdiff_t>(c.withoutForm.size()),
                                  forms.Entries().end());
  EXPECT_EQ(last, c.withoutForm);
  EXPECT_EQ(forms.Entries().size(), list.size());
}

TEST(StringForms, HoldEachFormOnceWithItsStrings) {
  for (const FormsCase& c : kCases) ExpectForms(c);
}

// The border of the first p bytes, where a failed attempt falls back: the
// longest proper prefix of them that is also a suffix of them.
TEST(StringForms, FallBackOverTheLongestBorder) {
  cArrowList list;
  for (const char* s : {"ABABC", "AAB", "ABC"}) {
    list.push_back(std::make_unique<cArrow>());
    list.back()->compared = s;
  }
  const StringForms forms(list);
  ASSERT_EQ(forms.size(), 3u);
  const StringForms::Form& aab = forms[0];
  const StringForms::Form& ababc = forms[1];
  const StringForms::Form& abc = forms[2];
  ASSERT_EQ(forms.View(ababc), "ABABC");
  EXPECT_TRUE(ababc.fallsBack);
  const std::vector<int32_t> expected = {0, 0, 1, 2, 0};  // after A, AB, ABA, ABAB, ABABC
  for (int32_t p = 1; p <= 5; ++p) EXPECT_EQ(forms.Border(ababc, p), expected[static_cast<std::size_t>(p - 1)]) << p;
  EXPECT_TRUE(aab.fallsBack);
  EXPECT_EQ(forms.Border(aab, 2), 1);
  EXPECT_FALSE(abc.fallsBack);
  EXPECT_EQ(forms.Border(abc, 2), 0);
  EXPECT_EQ(forms.Longest(), 5u);
}

}  // namespace
}  // namespace varlo::scan
