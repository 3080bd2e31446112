// The information window: RTF shown with its formatting, anything else as
// plain text, and malformed RTF read to its end without harm.
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <memory>

#include "ui/forms/frm_info.h"
#include "ui/platform/rtf_formatting.h"
#include "ui/platform/ui_fonts.h"
#include "ui_session.h"

namespace varlo::test {
namespace {

// The format of the first fragment that holds `text`.
std::optional<QTextCharFormat> FormatOf(const QTextDocument& document, const QString& text) {
  // Qt splits a block into fragments at each change of format, so `text` is found only when it
  // lies whole inside one run. A phrase that is half bold gives nullopt, as does an absent one.
  // The callers use the result without testing it, so they must pass words that share one format.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().text().contains(text)) return it.fragment().charFormat();
    }
  }
  return std::nullopt;
}

// QTextDocument is a QObject and cannot be copied, hence the pointer. Blocks and fragments taken
// from the document are valid only while the caller keeps it.
std::unique_ptr<QTextDocument> Read(std::string_view rtf) {
  auto document = std::make_unique<QTextDocument>();
  ReadFormattedRtf(rtf, *document);
  return document;
}

}  // namespace

class InfoWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before the other slots, so that fonts are in place before any document or window is
  // built.
  void initTestCase() { InstallFonts(); }

  void characterFormats() {
    QTextDocument document;
    // Closing a group restores the format that held before it, which is why "italic" is not also
    // bold. Sizes are in half-points: \fs24 is 12 points and \fs40 is 20. The colour table opens
    // with an empty entry before its first semicolon, so \cf1 is the red that follows.
    ReadFormattedRtf(
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Garamond;}{\\f1\\fswiss Arial;}}"
        "{\\colortbl ;\\red160\\green16\\blue16;}"
        "\\f1\\fs24 plain {\\b bold} {\\i italic} {\\ul under}{\\strike gone} "
        "{\\fs40 big} {\\cf1 red} {\\f0 serif}\\b0\\par}",
        document);
    // The final \par opens an empty paragraph, which gives the ending newline.
    QCOMPARE(document.toPlainText(), QString("plain bold italic undergone big red serif\n"));
    QVERIFY(!FormatOf(document, "plain")->font().bold());
    QVERIFY(FormatOf(document, "bold")->font().bold());
    QVERIFY(FormatOf(document, "italic")->font().italic());
    QVERIFY(FormatOf(document, "under")->font().underline());
    QVERIFY(FormatOf(document, "gone")->font().strikeOut());
    QCOMPARE(FormatOf(document, "big")->font().pointSizeF(), 20.0);
    QCOMPARE(FormatOf(document, "plain")->font().pointSizeF(), 12.0);
    QCOMPARE(FormatOf(document, "red")->foreground().color(), QColor(160, 16, 16));
    // A colour that was not chosen must stay absent from the format; a stored black would be a
    // property too.
    QVERIFY(!FormatOf(document, "plain")->hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(FormatOf(document, "serif")->font().families().value(0), QString("Garamond"));
    QCOMPARE(FormatOf(document, "plain")->font().families().value(0), QString("Arial"));
  }

  void paragraphsAndCharacters() {
    const auto read = Read(
        "{\\rtf1 \\pard\\qc Title\\par\\pard\\li300 Indented\\line next\\tab col\\par "
        "caf\\'e9 \\u8364? \\emdash\\~x\\\\ \\{\\}}");
    const QTextDocument& document = *read;
    QCOMPARE(document.blockCount(), 3);
    QCOMPARE(document.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(document.begin().next().blockFormat().leftMargin(), 20.0);
    // \line stays inside its paragraph as a line separator, so the block count is still three.
    QCOMPARE(document.begin().next().text(), QString("Indented") + QChar(QChar::LineSeparator) + "next\tcol");
    // Paragraph properties carry over to the next paragraph until \pard.
    QCOMPARE(document.lastBlock().blockFormat().leftMargin(), 20.0);
    QCOMPARE(document.lastBlock().text(), QString::fromUtf8("café € —\u00a0x\\ {}"));
  }

  void whatAReaderDoesNotSeeIsLeftOut() {
    // After \bin3 and its space, three raw bytes belong to the picture. Here they are closing
    // braces that must not close groups; the next two real ones, after the x, do.
    const auto document = Read(
        "{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}{\\*\\generator G;}"
        "{\\pict\\wmetafile8 0100}{\\*\\unknown hidden}before{\\footnote note}"
        "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}} after{\\pict\\bin3 }}}x}}");
    QCOMPARE(document->toPlainText(), QString("beforelink after"));
  }

  void malformedInputEnds_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::newRow("unclosed groups") << QByteArray("{\\rtf1{{{{\\b text");
    QTest::newRow("too many closings") << QByteArray("{\\rtf1 a}}}} b");
    QTest::newRow("cut escape") << QByteArray("{\\rtf1 a\\'4");
    QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zz b}");
    QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 a\\");
    // These values do not fit in 32 bits, so the reader has to cope with overflow while it gathers
    // digits.
    QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\fs999999999999999\\cf-99999999999\\u-99999999 x}");
    QTest::newRow("binary past the end") << QByteArray("{\\rtf1\\bin999999 x}");
    QTest::newRow("long word") << QByteArray("{\\rtf1\\") + QByteArray(5000, 'a') + " x}";
    // None of these groups is closed, so the depth reaches 100000, far more than one nested call
    // per group could be sure to survive.
    QTest::newRow("deep nesting") << QByteArray("{\\rtf1") + QByteArray(100000, '{') + "x";
  }
  void malformedInputEnds() {
    QFETCH(QByteArray, rtf);
    const auto document = Read(std::string_view(rtf.constData(), static_cast<size_t>(rtf.size())));
    // An empty QTextDocument already counts 1, its last paragraph separator. A row therefore
    // passes once reading has ended, whatever text was kept.
    QVERIFY(document->characterCount() >= 1);
  }

  void windowShowsRtfFormattedAndTextPlain() {
    UiSession session;
    TfrmInfo info(session.process.language);
    QCOMPARE(info.windowTitle(), QString("Varlo"));
    QCOMPARE(info.size(), QSize(582, 382));
    session.Write("a.rtf", "{\\rtf1 {\\b Chronique}\\par}");
    session.Write("a.txt", "{\\b not rtf}\r\nline 2");
    QVERIFY(info.LoadFile(session.InFolder("a.rtf")));
    QCOMPARE(info.Text().toPlainText(), QString("Chronique\n"));
    QVERIFY(FormatOf(*info.Text().document(), "Chronique")->font().bold());
    QVERIFY(info.LoadFile(session.InFolder("a.txt")));
    QCOMPARE(info.Text().toPlainText(), QString("{\\b not rtf}\nline 2"));
    // Neither a missing file nor a folder can be loaded, and a failed load leaves the previous
    // text in place.
    QVERIFY(!info.LoadFile(session.InFolder("missing.rtf")));
    QVERIFY(!info.LoadFile(session.folder.path()));
    QCOMPARE(info.Text().toPlainText(), QString("{\\b not rtf}\nline 2"));

    // The text is shown, not edited.
    QVERIFY(info.Text().isReadOnly());
    QTest::keyClick(&info.Text(), Qt::Key_Return);
    QCOMPARE(info.Text().toPlainText(), QString("{\\b not rtf}\nline 2"));
  }

  void bundledInformationFile() {
    const LanguageTables french;
    TfrmInfo info(french);
    QVERIFY(info.LoadFile(VARLO_SAMPLES_DIR "/infos/chronique_fra.rtf"));
    const QString text = info.Text().toPlainText();
    QVERIFY(text.startsWith("Chronique de Saint-Amand\n"));
    QVERIFY(text.contains(QString::fromUtf8("inventé")));
    QVERIFY(!text.contains("Garamond"));
    // The whole title must sit in one bold run, since FormatOf does not look across fragments.
    QVERIFY(FormatOf(*info.Text().document(), "Chronique de Saint-Amand")->font().bold());
  }
};

}  // namespace varlo::test

QTEST_MAIN(varlo::test::InfoWindowTest)
#include "info_window_test.moc"
