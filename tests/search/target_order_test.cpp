// Sort orders of the targets, and the list that holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "search/target_order.h"
#include "search/targets.h"

namespace varlo {
namespace {

// Checks how targets are compared, sorted, looked up, erased and merged. KeyOrder and
// RightKeyOrder are tested on bare keys first, by the sign of their result alone, then through
// SortTargets on lists that Fill builds and Shown turns into text. The remaining tests treat
// cTargetList as a container: it must find a target by label and key whatever was sorted or erased
// before, and Absorb must join lists without losing or reordering occurrences.
int Sign(int v) { return (v > 0) - (v < 0); }

struct KeyCase {
  std::string x;
  std::string y;
  int key;    // sign of KeyOrder(x, y)
  int right;  // sign of RightKeyOrder(x, y)
};

TEST(TargetOrder, KeyOrders) {
  // From the left, bytes compare as unsigned; from the right, as signed. So FF against 01 is 255
  // over 1 from the left but -1 under 1 from the right. CHAT against CHATS is settled from the
  // right by the last bytes alone, T after S.
  const KeyCase cases[] = {
      {"CHAT", "CHAT", 0, 0},       {"CHAT", "CHATS", -1, 1},  // used up first from the left only
      {"HAT", "CHAT", 1, -1},                                  // used up first from the right only
      {"CHAT", "HAT", -1, 1},       {"ABC", "ABD", -1, -1},
      {"PARLER", "CHANTER", 1, -1},                              // ...LER before ...TER from the right
      {"CHANTER", "FINIR", -1, -1},                              // ...ER before ...IR
      {"RE", "\xC9", -1, 1},                                     // É (201) after E as unsigned, before it as signed
      {"E", "\xC9", -1, 1},         {"\x80", "\x7F", 1, -1},     // 128 is -128 from the right
      {"\xFF", "\x01", 1, -1},      {"A\xE9", "B\xE9", -1, -1},  // equal last bytes, then the first decides
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(Sign(KeyOrder(c.x, c.y)), c.key) << c.x << " / " << c.y;
    EXPECT_EQ(Sign(RightKeyOrder(c.x, c.y)), c.right) << c.x << " / " << c.y;
  }
}

TEST(TargetOrder, RightKeyOrderBringsEndingsTogether) {
  // The three keys in R come before CHAT, since R is before T. Among them ER goes before IR, and L
  // before T puts PARLER ahead of CHANTER.
  std::vector<std::string> keys = {"FINIR", "CHANTER", "PARLER", "CHAT"};
  std::sort(keys.begin(), keys.end(),
            [](const std::string& a, const std::string& b) { return RightKeyOrder(a, b) < 0; });
  EXPECT_EQ(keys, (std::vector<std::string>{"PARLER", "CHANTER", "FINIR", "CHAT"}));
}

// Fills a list with targets given as label, key and number of occurrences.
struct Made {
  std::string label;
  std::string key;
  int count;
};

// The order in which targets are given does not matter, as the list keeps them by label and key.
// The occurrences are left at their default values, so lists made here serve for counts and order,
// not for positions. A pair given twice would end with the later count.
void Fill(cTargetList& targets, const std::vector<Made>& made) {
  for (const Made& m : made) {
    bool created = false;
    cTarget& t = targets.FindOrAdd(m.label, m.key, created);
    t.starts.resize(static_cast<std::size_t>(m.count));
  }
}

// Gives label:key:count for each target in the list's present order, so that one comparison checks
// order and content together.
std::vector<std::string> Shown(const cTargetList& targets) {
  std::vector<std::string> shown;
  for (std::size_t t = 0; t < targets.size(); ++t) {
    shown.push_back(targets[t].label + ":" + targets[t].key + ":" + std::to_string(targets[t].Count()));
  }
  return shown;
}

struct SortCase {
  int code;
  bool byDocument;
  std::vector<std::string> expected;
};

// Before sorting, the list runs a:CHANTER, a:PARLER, b:ETE, b:PARLER, b:ÉTÉ, and equal targets
// keep that order in both directions: a:PARLER stays before b:PARLER even with SortKeyDown. By
// document, the labels stay ascending whatever the code, and the code orders the targets within
// each label. SortCountDown thus gives 3 and 1 for a, then 3, 2 and 1 for b.
TEST(TargetOrder, SortCodesWithLabels) {
  const std::vector<Made> made = {
      {"b", "PARLER", 2}, {"a", "CHANTER", 1}, {"a", "PARLER", 3}, {"b", "\xC9T\xC9", 1}, {"b", "ETE", 3},
  };
  const SortCase cases[] = {
      {SortCountUp, false, {"a:CHANTER:1", "b:\xC9T\xC9:1", "b:PARLER:2", "a:PARLER:3", "b:ETE:3"}},
      {SortCountDown, false, {"a:PARLER:3", "b:ETE:3", "b:PARLER:2", "a:CHANTER:1", "b:\xC9T\xC9:1"}},
      {SortKeyUp, false, {"a:CHANTER:1", "b:ETE:3", "a:PARLER:3", "b:PARLER:2", "b:\xC9T\xC9:1"}},
      {SortKeyDown, false, {"b:\xC9T\xC9:1", "a:PARLER:3", "b:PARLER:2", "b:ETE:3", "a:CHANTER:1"}},
      {SortRightKeyUp, false, {"b:\xC9T\xC9:1", "b:ETE:3", "a:PARLER:3", "b:PARLER:2", "a:CHANTER:1"}},
      {SortRightKeyDown, false, {"a:CHANTER:1", "a:PARLER:3", "b:PARLER:2", "b:ETE:3", "b:\xC9T\xC9:1"}},
      {SortCountUp, true, {"a:CHANTER:1", "a:PARLER:3", "b:\xC9T\xC9:1", "b:PARLER:2", "b:ETE:3"}},
      {SortCountDown, true, {"a:PARLER:3", "a:CHANTER:1", "b:ETE:3", "b:PARLER:2", "b:\xC9T\xC9:1"}},
      {SortKeyUp, true, {"a:CHANTER:1", "a:PARLER:3", "b:ETE:3", "b:PARLER:2", "b:\xC9T\xC9:1"}},
      {SortKeyDown, true, {"a:PARLER:3", "a:CHANTER:1", "b:\xC9T\xC9:1", "b:PARLER:2", "b:ETE:3"}},
      {SortRightKeyUp, true, {"a:PARLER:3", "a:CHANTER:1", "b:\xC9T\xC9:1", "b:ETE:3", "b:PARLER:2"}},
      {SortRightKeyDown, true, {"a:CHANTER:1", "a:PARLER:3", "b:PARLER:2", "b:ETE:3", "b:\xC9T\xC9:1"}},
  };
  for (const SortCase& c : cases) {
    // A new list for each case, so that ties are settled from the label and key order and not from
    // what the previous sort left.
    cTargetList targets;
    Fill(targets, made);
    SortTargets(targets, c.code, c.byDocument);
    EXPECT_EQ(Shown(targets), c.expected) << "code " << c.code << " by document " << c.byDocument;
  }
}

TEST(TargetOrder, KeySortOfOneDocumentPutsAccentedEndingsFirstOnlyFromTheRight) {
  cTargetList targets;
  Fill(targets, {{"", "ETE", 1}, {"", "\xC9T\xC9", 1}});
  SortTargets(targets, SortKeyUp, false);
  EXPECT_EQ(targets[1].key, "\xC9T\xC9");
  // The last byte decides: C9 is -55 as a signed value and goes before E, which is 69. From the
  // left it was 201 and came after.
  SortTargets(targets, SortRightKeyUp, false);
  EXPECT_EQ(targets[0].key, "\xC9T\xC9");
}

TEST(TargetList, FindOrAddKeepsLabelThenKeyOrderAndStableAddresses) {
  cTargetList targets;
  bool created = false;
  // This reference is held while four more targets are added on both sides of it, and must still
  // be the same target afterwards.
  cTarget& chat = targets.FindOrAdd("", "CHAT", created);
  EXPECT_TRUE(created);
  // CHA and CHATS check that a key goes before the longer ones it begins.
  for (const char* key : {"ZEBRE", "ARBRE", "CHATS", "CHA"}) targets.FindOrAdd("", key, created);
  cTarget& again = targets.FindOrAdd("", "CHAT", created);
  EXPECT_FALSE(created);
  EXPECT_EQ(&again, &chat);
  EXPECT_EQ(Shown(targets), (std::vector<std::string>{":ARBRE:0", ":CHA:0", ":CHAT:0", ":CHATS:0", ":ZEBRE:0"}));
}

TEST(TargetList, EraseAndClear) {
  cTargetList targets;
  Fill(targets, {{"", "A", 1}, {"", "B", 2}, {"", "C", 3}, {"", "D", 4}});
  SortTargets(targets, SortCountDown, false);
  // The index is a place in the present order, here D, C, B, A by falling count. The total left is
  // 4 + 2 + 1 = 7.
  targets.Erase(1);  // C
  EXPECT_EQ(Shown(targets), (std::vector<std::string>{":D:4", ":B:2", ":A:1"}));
  EXPECT_EQ(targets.Find("", "C"), nullptr);
  EXPECT_EQ(targets.TotalOccurrences(), 7);
  bool created = false;
  // Must make a new target: an entry left over from the erased one would be found instead. The
  // list is still sorted by count here, so the lookup cannot rely on key order.
  targets.FindOrAdd("", "C", created);
  EXPECT_TRUE(created);
  targets.Clear();
  EXPECT_TRUE(targets.empty());
  EXPECT_EQ(targets.TotalOccurrences(), 0);
}

// Enough targets to fill the index many times over, made in no order,
// under two labels, then half of them erased in another order.
TEST(TargetList, FindsEveryTargetLeftAfterManyAreErased) {
  cTargetList targets;
  std::vector<std::pair<std::string, std::string>> made;
  for (int k = 0; k < 3000; ++k) {
    // 7919 shares no factor with 3000, so n takes each value from 0 to 2999 once, in scattered
    // order, and no pair is made twice.
    const int n = (k * 7919) % 3000;
    made.emplace_back(n % 2 == 0 ? "" : "doc", "K" + std::to_string(n));
    bool created = false;
    targets.FindOrAdd(made.back().first, made.back().second, created);
    ASSERT_TRUE(created) << made.back().second;
  }
  // A plain model of the list: pairs compare by label, then key, as the list does. Keys compare as
  // text, so K10 comes before K2.
  std::vector<std::pair<std::string, std::string>> sorted = made;
  std::sort(sorted.begin(), sorted.end());
  for (int k = 0; k < 1500; ++k) {
    // The size shrinks with each erasure, so the remainder is taken afresh and stays in range.
    const std::size_t i = static_cast<std::size_t>(k * 104729) % targets.size();
    const cTarget& erased = targets[i];
    // The model is updated first, because the reference into the list is no longer usable once the
    // target is erased. Erasing keeps the model sorted, which the binary search below needs.
    sorted.erase(std::find(sorted.begin(), sorted.end(), std::pair(erased.label, erased.key)));
    targets.Erase(i);
  }
  ASSERT_EQ(targets.size(), sorted.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    EXPECT_EQ(std::pair(targets[i].label, targets[i].key), sorted[i]) << "target " << i;
  }
  std::size_t found = 0;
  for (const auto& [label, key] : made) {
    const bool kept = std::binary_search(sorted.begin(), sorted.end(), std::pair(label, key));
    const cTarget* target = targets.Find(label, key);
    // Each pair ever made is looked up, so both a lost target and one that outlives its erasure
    // are caught.
    EXPECT_EQ(target != nullptr, kept) << label << ":" << key;
    if (target != nullptr) {
      EXPECT_EQ(std::pair(target->label, target->key), std::pair(label, key));
      ++found;
    }
  }
  EXPECT_EQ(found, sorted.size());
}

TEST(TargetList, AbsorbAppendsTheLaterOccurrencesAndKeepsTheFirstFields) {
  auto add = [](cTargetList& list, const char* key, int32_t span, std::initializer_list<int32_t> starts) {
    bool created = false;
    cTarget& target = list.FindOrAdd("", key, created);
    // The span is set just on creation, as a scan would keep the fields of the first occurrence.
    if (created) target.span = span;
    for (const int32_t start : starts) target.starts.push_back(cStart{.start = start});
  };
  cTargetList first;
  add(first, "B", 1, {2, 8});
  add(first, "C", 2, {5});
  cTargetList later;
  add(later, "A", 3, {20});
  add(later, "B", 4, {10, 30});
  // B is in both lists: 10 and 30 go after 2 and 8, and its span stays 1 rather than becoming 4. A
  // is new and comes over whole.
  first.Absorb(std::move(later));
  EXPECT_TRUE(later.empty());
  EXPECT_EQ(Shown(first), (std::vector<std::string>{":A:1", ":B:4", ":C:1"}));
  const cTarget& b = *first.Find("", "B");
  EXPECT_EQ(b.span, 1);
  std::vector<int32_t> starts;
  for (const cStart& occurrence : b.starts) starts.push_back(occurrence.start);
  EXPECT_EQ(starts, (std::vector<int32_t>{2, 8, 10, 30}));
  EXPECT_EQ(first.Find("", "A")->starts[0].start, 20);
  EXPECT_EQ(first.TotalOccurrences(), 6);
}

TEST(TargetList, AbsorbOfManyListsOnThreadsGivesEachTargetItsOccurrencesInListOrder) {
  // Lists as the regions of one text give them: a key in some lists and
  // not in others, few or thousands of occurrences (past a block's end),
  // each occurrence's sentence and page kept with it, a list's sentences
  // few or more than a block of its table holds. The first list may be the
  // receiving one or already absorbed.
  const int sizes[] = {1, 3, 5000, 0, 9000, 2};
  const char* keys[] = {"A", "B", "C", "D"};
  for (const bool intoEmpty : {true, false}) {
    // The number of threads must not change the result; one thread and three are held to the same
    // expectation.
    for (const int threads : {1, 3}) {
      std::vector<cTargetList> lists(6);
      std::map<std::string, std::vector<cStart>> want;
      std::map<std::string, int32_t> firstSpan;
      int32_t at = 0;
      for (std::size_t l = 0; l < lists.size(); ++l) {
        for (std::size_t k = 0; k < std::size(keys); ++k) {
          // Leaves gaps that differ by key. A has 1 occurrence in list 0, 3 in list 1 and 9000 in
          // list 4, and is absent from the other lists.
          if ((l + k) % 3 == 2) continue;
          const int count = sizes[(l + k) % std::size(sizes)];
          if (count == 0) continue;
          bool created = false;
          cTarget& target = lists[l].FindOrAdd("", keys[k], created);
          // Differs for each list and key, so the merged span tells which list it came from. D
          // first appears in list 1, so 13 is expected for it.
          target.span = static_cast<int32_t>(10 * l + k);
          firstSpan.try_emplace(keys[k], target.span);
          // The counter runs on across keys and lists, so each start is unique and a swapped or
          // repeated occurrence shows.
          for (int n = 0; n < count; ++n, ++at) {
            // For A and C each occurrence has its own sentence. For B and D two neighbours share
            // one: 10 and 11 both give 5.
            const int32_t sentence = at / static_cast<int32_t>(1 + k % 2);
            const cStart occurrence{.start = at, .length = 2, .page = at / 7, .sentenceStart = sentence,
                                    .wordStart = at, .sentenceEnd = sentence + 5, .wordEnd = at + 1};
            target.starts.push_back(occurrence);
            want[keys[k]].push_back(occurrence);
          }
        }
      }
      cTargetList merged;
      if (intoEmpty) {
        merged.Absorb(lists, threads);
      } else {
        // The first list goes in alone, so the other five meet targets that already hold
        // occurrences.
        merged.Absorb(std::move(lists.front()));
        merged.Absorb(std::span(lists).subspan(1), threads);
      }
      for (const cTargetList& list : lists) EXPECT_TRUE(list.empty());
      ASSERT_EQ(merged.size(), want.size());
      for (const auto& [key, occurrences] : want) {
        const cTarget* target = merged.Find("", key);
        ASSERT_NE(target, nullptr) << key;
        EXPECT_EQ(target->span, firstSpan[key]) << key;
        ASSERT_EQ(target->starts.size(), occurrences.size()) << key;
        for (std::size_t n = 0; n < occurrences.size(); ++n) {
          const cStart got = target->starts[n];
          const cStart& w = occurrences[n];
          // An assertion, so that one misplaced occurrence stops the test instead of reporting
          // thousands. The page and sentence are compared as well as the start, since they must
          // move with their occurrence.
          ASSERT_EQ(std::tuple(got.start, got.page, got.sentenceStart, got.sentenceEnd, got.wordEnd),
                    std::tuple(w.start, w.page, w.sentenceStart, w.sentenceEnd, w.wordEnd))
              << key << " occurrence " << n << (intoEmpty ? " into an empty list" : "") << " on " << threads;
        }
      }
    }
  }
}

}  // namespace
}  // namespace varlo
