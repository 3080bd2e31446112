/*
 * Feeds small RTF strings to ReadFormattedRtf and checks the paragraphs it returns. A table of
 * cases compares the text alone, flattened by PlainText, so that skipped groups and paragraph ends
 * show in one string. A separate test looks at the fonts, colours, sizes and alignment kept with
 * runs and paragraphs.
 */
#include "document/formatted_rtf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varlo {
namespace {

// The paragraphs' texts, each ended by "|".
std::u16string PlainText(const std::vector<FormattedParagraph>& paragraphs) {
  std::u16string text;
  for (const FormattedParagraph& paragraph : paragraphs) {
    for (const FormattedRun& run : paragraph.runs) text += run.text;
    text += u'|';
  }
  return text;
}

struct FormattedCase {
  const char* what;
  std::string rtf;
  std::u16string text;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its description.
void PrintTo(const FormattedCase& c, std::ostream* os) { *os << c.what; }

class ReadsFormattedText : public ::testing::TestWithParam<FormattedCase> {};

TEST_P(ReadsFormattedText, AsTheDocumentReaderReadsIt) {
  EXPECT_EQ(PlainText(ReadFormattedRtf(GetParam().rtf)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    SameRtf, ReadsFormattedText,
    ::testing::Values(
        FormattedCase{"\\uN with a fallback per group", "{\\rtf1 caf\\u233\\'e9 {\\uc0 \\u383 oit}\\u8217?s}",
                      u"caf\u00e9 \u017foit\u2019s|"},
        FormattedCase{"starred field results are read, other starred groups skipped",
                      "{\\rtf1{\\*\\generator G;}{\\field{\\*\\fldinst HYPERLINK x}{\\*\\fldrslt link}} x}",
                      u"link x|"},
        FormattedCase{"every header and footer is skipped, and notes",
                      "{\\rtf1{\\headerf h}{\\footerl f}a{\\*\\footnote n}b}", u"ab|"},
        FormattedCase{"binary data is passed over, braces and all", "{\\rtf1 a{\\pict\\bin2 }{}b}", u"ab|"},
        FormattedCase{"nested rows end paragraphs, nested cells are tabs", "{\\rtf1 a\\nestcell b\\nestrow c}",
                      u"a\tb|c|"}));

TEST(FormattedRtf, RunsKeepTheirLookAndParagraphsTheirs) {
  // The colour table opens with an empty entry, number 0, so \cf1 means the red one: 160, 16, 16
  // is 0xA01010. \fs counts half points, so \fs40 stays 40.
  const std::vector<FormattedParagraph> paragraphs = ReadFormattedRtf(
      "{\\rtf1{\\fonttbl{\\f0 Garamond;}}{\\colortbl ;\\red160\\green16\\blue16;}\\pard\\qc\\li300 "
      "{\\b\\f0 bold}{\\cf1\\fs40 red}\\par\\pard plain}");
  ASSERT_EQ(paragraphs.size(), 2u);
  EXPECT_EQ(paragraphs[0].look.alignment, ParagraphAlignment::Centre);
  EXPECT_EQ(paragraphs[0].look.left, 300);
  ASSERT_EQ(paragraphs[0].runs.size(), 2u);
  EXPECT_TRUE(paragraphs[0].runs[0].look.bold);
  EXPECT_EQ(paragraphs[0].runs[0].look.font, "Garamond");
  EXPECT_EQ(paragraphs[0].runs[1].look.colour, 0xA01010u);
  EXPECT_EQ(paragraphs[0].runs[1].look.halfPoints, 40);
  // The second \pard drops the centring and the indent that the first paragraph had.
  EXPECT_EQ(paragraphs[1].look.alignment, ParagraphAlignment::Left);
  // Bold, font, colour and size were set inside braces and ended with them, so this run has the
  // default look.
  EXPECT_EQ(paragraphs[1].runs[0].look, RunLook{});
}

}  // namespace
}  // namespace varlo
