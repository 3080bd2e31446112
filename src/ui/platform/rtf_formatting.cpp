/*
 * Rebuilds a QTextDocument from the paragraphs that the one-argument ReadFormattedRtf parses: each
 * look becomes a block format, each run an insertion with its own character format.
 */
#include "ui/platform/rtf_formatting.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/platform/qt_text.h"
#include "ui/platform/ui_fonts.h"

namespace varlo {
namespace {

// A twip is 1/1440 inch, so at 96 pixels an inch 15 twips make one pixel: a left margin of 720
// becomes 48 pixels.
constexpr double kTwipsPerPixel = 15;

Qt::Alignment ToQt(ParagraphAlignment alignment) {
  switch (alignment) {
    case ParagraphAlignment::Centre: return Qt::AlignHCenter;
    case ParagraphAlignment::Right: return Qt::AlignRight;
    case ParagraphAlignment::Justify: return Qt::AlignJustify;
    case ParagraphAlignment::Left: break;
  }
  return Qt::AlignLeft;
}

QTextBlockFormat BlockFormat(const ParagraphLook& look) {
  QTextBlockFormat block;
  block.setAlignment(ToQt(look.alignment));
  block.setLeftMargin(look.left / kTwipsPerPixel);
  block.setRightMargin(look.right / kTwipsPerPixel);
  block.setTextIndent(look.first / kTwipsPerPixel);
  block.setTopMargin(look.before / kTwipsPerPixel);
  block.setBottomMargin(look.after / kTwipsPerPixel);
  return block;
}

QTextCharFormat CharFormat(const RunLook& look, const QFont& base) {
  QFont font = base;
  // The base family stays second in the list, so a run whose font is not installed falls back to
  // it.
  if (!look.font.empty()) font.setFamilies({ToQString(look.font), base.family()});
  // Replaces the base font's pixel size: 24 half-points give 12 points.
  font.setPointSizeF(look.halfPoints / 2.0);
  font.setBold(look.bold);
  font.setItalic(look.italic);
  font.setUnderline(look.underline);
  font.setStrikeOut(look.strike);
  QTextCharFormat format;
  format.setFont(font);
  // Without a colour the foreground stays unset and the view's own text colour applies. A colour
  // is 0xRRGGBB: 0xFF8000 gives 255, 128, 0.
  if (look.colour) {
    const std::uint32_t rgb = *look.colour;
    format.setForeground(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
  }
  if (look.vertical != 0) {
    format.setVerticalAlignment(look.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                  : QTextCharFormat::AlignSubScript);
  }
  return format;
}

}  // namespace

void ReadFormattedRtf(std::string_view rtf, QTextDocument& document) {
  document.clear();
  const QFont base = TextFont();
  QTextCursor cursor(&document);
  bool first = true;
  for (const FormattedParagraph& paragraph : ReadFormattedRtf(rtf)) {
    if (first) {
      // A cleared document still has one empty block; the first paragraph takes it over, as
      // inserting a block here would leave a blank line on top.
      cursor.setBlockFormat(BlockFormat(paragraph.look));
    } else {
      cursor.insertBlock(BlockFormat(paragraph.look));
    }
    first = false;
    for (const FormattedRun& run : paragraph.runs) {
      cursor.insertText(QString::fromStdU16String(run.text), CharFormat(run.look, base));
    }
  }
}

}  // namespace varlo
