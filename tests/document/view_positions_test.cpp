/*
 * Checks the mapping between byte indexes in a text and view positions, where a line break takes
 * two positions and other bytes one. A plain sum of widths serves as the reference for
 * ViewPositionIndex and ViewPositionCursor, and then for the way back from position to index.
 */
#include "document/view_positions.h"

#include <gtest/gtest.h>

#include <string>

namespace varlo {
namespace {

// Texts with breaks at the start, the end, side by side and of both kinds.
const std::string kTexts[] = {"", "abc", "\n", "ab\nc", "\n\r\nx\r", "a\n\nb\rc\n"};

// Stops at the end of the text, so an index past it gives the end's position. The cast keeps bytes
// above 0x7F from reaching ViewWidth as negative values.
int NaiveView(const std::string& text, std::size_t index) {
  int view = 0;
  for (std::size_t i = 0; i < index && i < text.size(); ++i) view += ViewWidth(static_cast<unsigned char>(text[i]));
  return view;
}

TEST(ViewPositions, IndexToViewCountsLineBreaksTwice) {
  for (const std::string& text : kTexts) {
    const ViewPositionIndex index(text);
    ViewPositionCursor cursor(text);
    // Runs one past the end to check the clamping; the cursor is asked for rising indexes.
    for (std::size_t i = 0; i <= text.size() + 1; ++i) {
      EXPECT_EQ(index.ViewOf(i), NaiveView(text, i)) << "text " << ::testing::PrintToString(text) << " index " << i;
      EXPECT_EQ(cursor.ViewAt(i), NaiveView(text, i)) << "text " << ::testing::PrintToString(text) << " index " << i;
    }
  }
}

TEST(ViewPositions, ViewToIndexFindsTheByteCoveringThePosition) {
  for (const std::string& text : kTexts) {
    const ViewPositionIndex index(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int view = NaiveView(text, i);
      for (int half = 0; half < ViewWidth(static_cast<unsigned char>(text[i])); ++half) {
        EXPECT_EQ(index.IndexOf(view + half), i)
            << "text " << ::testing::PrintToString(text) << " view " << view + half;
      }
    }
    // Positions at or past the end give the text's size, and negative ones give 0.
    const int end = NaiveView(text, text.size());
    EXPECT_EQ(index.IndexOf(end), text.size());
    EXPECT_EQ(index.IndexOf(end + 5), text.size());
    EXPECT_EQ(index.IndexOf(-3), 0u);
  }
}

TEST(ViewPositions, TheDocumentExample) {
  const ViewPositionIndex index("ab\nc");
  EXPECT_EQ(index.ViewOf(3), 4);    // c
  EXPECT_EQ(index.IndexOf(3), 2u);  // the second position of the line feed
  EXPECT_EQ(index.IndexOf(4), 3u);
}

}  // namespace
}  // namespace varlo
