#include "search/target_order.h"

#include <algorithm>
#include <cstddef>

namespace varlo {

namespace {

// Labels take part only where there are labels: outside a corpus search no
// target has one. A target without a label stands before one with a label,
// which keeps the comparison an order for any list.
int LabelOrder(const cTarget& a, const cTarget& b) {
  if (!a.HasLabel() && !b.HasLabel()) return 0;
  return KeyOrder(a.label, b.label);
}

int CountOrder(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// The comparison that gives sort code `code` its name.
int MainOrder(const cTarget& a, const cTarget& b, int code) {
  switch (code) {
    case SortCountUp: return CountOrder(a.Count(), b.Count());
    case SortCountDown: return CountOrder(b.Count(), a.Count());
    case SortKeyUp: return KeyOrder(a.key, b.key);
    case SortKeyDown: return KeyOrder(b.key, a.key);
    case SortRightKeyUp: return RightKeyOrder(a.key, b.key);
    case SortRightKeyDown: return RightKeyOrder(b.key, a.key);
    default: return 0;
  }
}

}  // namespace

int KeyOrder(std::string_view x, std::string_view y) {
  const int c = x.compare(y);  // unsigned bytes, the shorter first
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int RightKeyOrder(std::string_view x, std::string_view y) {
  const std::size_t shorter = std::min(x.size(), y.size());
  for (std::size_t k = 1; k <= shorter; ++k) {
    const auto a = static_cast<signed char>(x[x.size() - k]);
    const auto b = static_cast<signed char>(y[y.size() - k]);
    if (a != b) return a < b ? -1 : 1;
  }
  return CountOrder(static_cast<int32_t>(x.size()), static_cast<int32_t>(y.size()));
}

int CompareTargets(const cTarget& a, const cTarget& b, int code, bool byDocument) {
  if (byDocument) {
    const int labels = LabelOrder(a, b);
    return labels != 0 ? labels : MainOrder(a, b, code);
  }
  const int main = MainOrder(a, b, code);
  return main != 0 ? main : LabelOrder(a, b);
}

void SortTargets(cTargetList& targets, int code, bool byDocument) {
  targets.Sort(
      [code, byDocument](const cTarget& a, const cTarget& b) { return CompareTargets(a, b, code, byDocument) < 0; });
}

}  // namespace varlo
