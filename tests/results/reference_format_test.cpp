/*
 * Runs one table of page, folio and side values through FormatReference and compares the
 * tab-separated text it returns.
 */
#include "results/reference_format.h"

#include <gtest/gtest.h>

namespace varlo {
namespace {

TEST(FormatReference, PadsPageAndFolioToFourDigitsAndNamesTheSide) {
  struct Case {
    int page, folio, side;
    const char* expected;
  };
  // Four is a minimum width that counts the minus sign: -5 gives -005, while 10000 and -12345 keep
  // all their digits.
  for (const Case& c :
       {Case{0, 0, 0, "p0000\tf0000R"}, Case{1, 2, 0, "p0001\tf0002R"}, Case{12, 345, 1, "p0012\tf0345V"},
        Case{9999, 10000, 1, "p9999\tf10000V"}, Case{123456, 7, 0, "p123456\tf0007R"},
        Case{-5, 2147483647, 2, "p-005\tf2147483647V"}, Case{-12345, -1, 0, "p-12345\tf-001R"},
        Case{-2147483647 - 1, -100, 0, "p-2147483648\tf-100R"}}) {
    EXPECT_EQ(FormatReference(c.page, c.folio, c.side), c.expected)
        << "page " << c.page << " folio " << c.folio << " side " << c.side;
  }
}

}  // namespace
}  // namespace varlo
