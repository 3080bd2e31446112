#include "base/language_control_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varlo {
namespace {

TEST(ReadControlEntry, SplitsCaptionHintAndItemsAtQuoteColonQuote) {
  struct Case {
    std::string_view afterKey;
    std::string_view caption;
    std::string_view hint;
    std::string_view items;
  };
  const Case cases[] = {
      {R"("&Open":"Open a document")", "&Open", "Open a document", ""},
      {R"("":"Open")", "", "Open", ""},
      {R"("":"")", "", "", ""},
      {R"("Spelling":"":"A\r\nB\r\n")", "Spelling", "", R"(A\r\nB\r\n)"},
      {R"("Spelling":"Hint":"")", "Spelling", "Hint", ""},
      // Parts the line lacks are empty.
      {R"("Open")", "Open", "", ""},
      {R"("Open":")", "Open", "", ""},
      {R"(")", "", "", ""},
      {"", "", "", ""},
      // A line without its closing quote runs to its end.
      {R"("Open":"Hint)", "Open", "Hint", ""},
      {R"(Open":"Hint")", "Open", "Hint", ""},
      // Bytes after the closing quote are cut with it; a colon alone does
      // not separate parts.
      {R"("Open":"Hint" ;x)", "Open", "Hint", ""},
      {R"("a:b":"c")", "a:b", "c", ""},
      // The items run to the last quote, separators included.
      {R"("a":"b":"c":"d")", "a", "b", R"(c":"d)"},
  };
  for (const Case& c : cases) {
    const ControlEntry entry = ReadControlEntry(c.afterKey);
    EXPECT_EQ(entry.caption, c.caption) << c.afterKey;
    EXPECT_EQ(entry.hint, c.hint) << c.afterKey;
    EXPECT_EQ(entry.items, c.items) << c.afterKey;
  }
}

TEST(ControlItems, CutsAtEachBackslashRBackslashN) {
  using Items = std::vector<std::string>;
  struct Case {
    std::string_view items;
    Items list;
  };
  const Case cases[] = {
      {"", {}},
      {R"(Identical\r\nUpper case\r\nModified\r\nGenerated\r\n)", {"Identical", "Upper case", "Modified", "Generated"}},
      {R"(A\r\nB)", {"A", "B"}},
      {R"(A)", {"A"}},
      {R"(A\r\n\r\nB\r\n)", {"A", "", "B"}},
      {R"(\r\n)", {""}},
      // Only the whole four-character sequence separates.
      {R"(A\rB\nC\r\\nD)", {R"(A\rB\nC\r\\nD)"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ControlItems(c.items), c.list) << c.items;
  }
}

}  // namespace
}  // namespace varlo
