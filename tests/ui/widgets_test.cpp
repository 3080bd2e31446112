// The widgets that stand in for the platform's controls: the text pane and
// its view positions, colour runs, file filters, the radio group and the
// placement of glyph pictures.
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include "base/language_tables.h"
#include "ui/platform/file_filter.h"
#include "ui/platform/language_controls.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_fonts.h"
#include "ui/widgets/colour_runs.h"
#include "ui/widgets/glyph_placement.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/text_pane_widget.h"
#include "ui/widgets/view_position_map.h"

namespace varlo {
namespace {

// Builds the map in a single Append, the reference that appendingContinuesTheCount compares its
// piecewise map with.
ViewPositionMap MapOf(std::string_view text) {
  ViewPositionMap map;
  map.Append(text);
  return map;
}

}  // namespace

// Two countings of the same text run through these tests. View positions give a line feed or a
// carriage return 2 places, while the widget's own cursor gives it 1; selections and colours are
// set in view positions and checked against the cursor. Methods ending in _data supply the rows,
// and the method of the same name runs once for each row.
class WidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFonts(); }

  void viewToWidget_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("widget");
    // "ab\nc": a 0, b 1, line feed 2 (and 3), c 4.
    QTest::newRow("before the break") << QByteArray("ab\nc") << 1 << 1;
    QTest::newRow("at the line feed") << QByteArray("ab\nc") << 2 << 2;
    // The second place of a break has no widget position of its own, so it falls back to the break
    // itself: views 2 and 3 both give 2.
    QTest::newRow("inside the line feed") << QByteArray("ab\nc") << 3 << 2;
    QTest::newRow("after the line feed") << QByteArray("ab\nc") << 4 << 3;
    QTest::newRow("end of text") << QByteArray("ab\nc") << 5 << 4;
    QTest::newRow("carriage return counts 2") << QByteArray("a\rb") << 3 << 2;
    // Each character of the pair counts 2: a 0, carriage return 1, line feed 3, b 5. The pair is
    // not taken as a single break.
    QTest::newRow("line break then paragraph") << QByteArray("a\r\nb") << 5 << 3;
    QTest::newRow("inside the second break") << QByteArray("a\r\nb") << 4 << 2;
    QTest::newRow("text begins with breaks") << QByteArray("\n\nx") << 4 << 2;
    QTest::newRow("no breaks") << QByteArray("abcdef") << 4 << 4;
    QTest::newRow("empty text") << QByteArray("") << 0 << 0;
  }
  void viewToWidget() {
    QFETCH(QByteArray, text);
    QFETCH(int, view);
    QFETCH(int, widget);
    QCOMPARE(MapOf(text.toStdString()).ToWidget(view), widget);
  }

  void everyWidgetPositionComesBack() {
    const std::string text = "p\nq\r\r\nrs\n\nt\ru";
    const ViewPositionMap map = MapOf(text);
    // 13 characters, 7 of them breaks, each adding one more place: the view length is 20.
    QCOMPARE(map.ViewLength(), static_cast<int>(text.size()) + 7);
    int expectedView = 0;
    // The end of the text is included, as a caret can stand there. Expected views run 0, 1, 3, 4,
    // 6, 8, 10, 11, 12, 14, 16, 17, 19 and 20. Positions inside a break are left out, because they
    // do not come back to themselves.
    for (int widget = 0; widget <= static_cast<int>(text.size()); ++widget) {
      QCOMPARE(map.ToView(widget), expectedView);
      QCOMPARE(map.ToWidget(expectedView), widget);
      if (widget < static_cast<int>(text.size()))
        expectedView += (text[widget] == '\n' || text[widget] == '\r') ? 2 : 1;
    }
  }

  void appendingContinuesTheCount() {
    ViewPositionMap map;
    map.Append("ab");
    map.Append("\n");
    map.Append("c\rd");
    // The d is widget position 5 and view position 7, after two breaks that came in different
    // pieces. A map that restarted its count with each Append would give a smaller number.
    QCOMPARE(map.ToView(5), MapOf("ab\nc\rd").ToView(5));
    QCOMPARE(map.ViewLength(), 8);
  }

  void paneShowsParagraphsAndLineBreaks() {
    TextPaneWidget pane;
    pane.SetPlainText("one\ntwo\rtwo b\nthree");
    // A line feed starts a new block, while a carriage return stays inside its block as a line
    // separator. Two line feeds therefore give three blocks, not four.
    QCOMPARE(pane.document()->blockCount(), 3);
    QCOMPARE(pane.document()->findBlockByNumber(1).text(), QString("two") + QChar(QChar::LineSeparator) + "two b");
    QCOMPARE(pane.font().pixelSize(), 13);
    QVERIFY(pane.isReadOnly());
  }

  void paneStopsAtTheFirstNul() {
    TextPaneWidget pane;
    // The length is passed explicitly, since a view made from the bare literal would itself end at
    // the NUL and the pane would have nothing to cut.
    pane.SetPlainText(std::string_view("abc\0def", 7));
    QCOMPARE(pane.toPlainText(), QString("abc"));
  }

  void paneSelectsInViewPositions_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("selected");
    // "ab\ncd\ref": a0 b1 LF2 c4 d5 CR6 e8 f9
    QTest::newRow("word after a line feed") << 4 << 2 << "cd";
    QTest::newRow("word after a carriage return") << 8 << 2 << "ef";
    // b is at 1, the break takes 2 and 3, and c is at 4, so three characters need a length of 4.
    // Qt reports the break in selectedText() as a paragraph separator.
    QTest::newRow("across a line feed") << 1 << 4 << QString("b") + QChar(QChar::ParagraphSeparator) + "c";
    QTest::newRow("across a carriage return") << 5 << 4 << QString("d") + QChar(QChar::LineSeparator) + "e";
  }
  void paneSelectsInViewPositions() {
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, selected);
    TextPaneWidget pane;
    pane.SetPlainText("ab\ncd\ref");
    pane.Select(start, length);
    QCOMPARE(pane.textCursor().selectedText(), selected);
    QCOMPARE(pane.SelectionStart(), start);
    QCOMPARE(pane.SelectionLength(), length);
  }

  void caretWithNothingSelected() {
    TextPaneWidget pane;
    pane.SetPlainText("ab\ncd");
    pane.Select(4, 0);
    // View position 4 is the c, which the widget counts as 3 because the line feed before it takes
    // one place there.
    QCOMPARE(pane.textCursor().position(), 3);
    QCOMPARE(pane.SelectionStart(), 4);
    QCOMPARE(pane.SelectionLength(), 0);
  }

  void selectionBeyondTheTextStopsAtItsEnd() {
    TextPaneWidget pane;
    pane.SetPlainText("ab\ncd");
    // The start lies inside the line feed, and the end far past the text is brought back to widget
    // position 5, the end of "ab\ncd".
    pane.Select(3, 100);
    QCOMPARE(pane.textCursor().selectionEnd(), 5);
  }

  void selectingTellsTheWindow() {
    TextPaneWidget pane;
    pane.SetPlainText("ab\ncd");
    QSignalSpy moved(&pane, &TextPaneWidget::selectionMoved);
    pane.Select(4, 1);
    QVERIFY(!moved.isEmpty());
  }

  void selectionKeepsItsColourWithoutFocus() {
    TextPaneWidget pane;
    const QPalette colours = pane.palette();
    // A pane that has lost the focus draws with the inactive colours. The translation panes select
    // paragraphs while the main pane has the focus, so both groups must agree for the selection to
    // look the same.
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::Highlight),
             colours.color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::HighlightedText),
             colours.color(QPalette::Active, QPalette::HighlightedText));
  }

  void coloursFollowViewPositions() {
    TextPaneWidget pane;
    pane.SetPlainText("ab\ncd\ref");
    pane.ColourRange(4, 2, TextColour::Red);  // cd
    pane.ColourRange(8, 1, TextColour::Red);  // e
    // The black positions surround the runs: 6 is the carriage return just after "cd", and 9 is
    // the f just after the red e. A run that was one place too long would show here.
    for (const int black : {0, 1, 2, 6, 9}) QCOMPARE(pane.ColourAt(black), TextColour::Black);
    for (const int red : {4, 5, 8}) QCOMPARE(pane.ColourAt(red), TextColour::Red);
    pane.ColourAll(TextColour::Black);
    QCOMPARE(pane.ColourAt(4), TextColour::Black);
  }

  void colouredRunsAreDrawnAsTextColour() {
    TextPaneWidget pane;
    pane.resize(400, 300);
    pane.SetPlainText("alpha beta\ngamma beta");
    pane.ColourRange(6, 4, TextColour::Red);
    pane.ColourRange(18, 4, TextColour::Red);
    // The drawn runs may appear only after events have been processed, so the count is awaited.
    // The second "beta" starts at 18: ten characters, 2 for the line feed, then "gamma" and a
    // space.
    QTRY_COMPARE(pane.extraSelections().size(), 2);
    for (const auto& run : pane.extraSelections()) {
      QCOMPARE(run.cursor.selectedText(), QString("beta"));
      QCOMPARE(run.format.foreground().color(), QColor(200, 0, 0));
      QVERIFY(!run.format.hasProperty(QTextFormat::BackgroundBrush));
    }
  }

  void runsAreDrawnWhereAJumpLandsInALongText() {
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "a line of the long document\n";
    TextPaneWidget pane;
    pane.resize(400, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    pane.SetPlainText(text);
    const int lineLength = 29;  // its line feed counts 2
    const int last = 199990 * lineLength + 2;
    // Nearly 20000 runs are painted between these two calls. Events are then processed before the
    // jump, so the pane has had the chance to draw its first screen and must draw again where the
    // selection lands.
    pane.SetVisible(false);
    for (int line = 10; line < 200000; line += 10) pane.ColourRange(line * lineLength + 2, 4, TextColour::Red);
    pane.SetVisible(true);
    QCoreApplication::processEvents();
    pane.Select(last, 4);
    QCoreApplication::processEvents();
    bool drawn = false;
    // Both sides of the comparison are cursor positions of the same document, so no conversion
    // from view positions is needed. One run that covers the whole word is enough.
    const int start = pane.textCursor().selectionStart();
    for (const auto& run : pane.extraSelections()) {
      drawn = drawn || (run.cursor.selectionStart() <= start && run.cursor.selectionEnd() >= start + 4);
    }
    QVERIFY(drawn);
  }

  void newTextIsBlack() {
    TextPaneWidget pane;
    pane.SetPlainText("abc");
    pane.ColourAll(TextColour::Red);
    // The new text must not inherit the red of the old one, neither in the runs nor in the
    // palette's text colour.
    pane.SetPlainText("def");
    QCOMPARE(pane.ColourAt(1), TextColour::Black);
    QCOMPARE(pane.palette().color(QPalette::Text), QColor(Qt::black));
  }

  void notesAppendLineByLine() {
    TextPaneWidget pane;
    // An empty line still counts as a line: the next one starts after a break, although the pane
    // shows no character yet.
    pane.AppendLine("");
    pane.AppendLine("1) first\nsecond paragraph");
    pane.AppendLine("2) next");
    QCOMPARE(pane.toPlainText(), QString("\n1) first\nsecond paragraph\n2) next"));
    // The leading line feed takes view positions 0 and 1, so "1)" starts at 2. Appended text is
    // thus counted like text set at once.
    pane.Select(2, 2);
    QCOMPARE(pane.textCursor().selectedText(), QString("1)"));
    // Clearing also forgets that lines were appended, so the next one starts without a break
    // before it.
    pane.Clear();
    pane.AppendLine("1) again");
    QCOMPARE(pane.toPlainText(), QString("1) again"));
  }

  void thousandsOfRunsStayExact() {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "word\n";
    TextPaneWidget pane;
    pane.SetPlainText(text);
    // Each "word" and its line feed take 6 view positions, and the words with an even number turn
    // red. Word 4000 is thus red from 24000 to 24003, and its line feed at 24004 stays black.
    for (int i = 0; i < 5000; i += 2) pane.ColourRange(i * 6, 4, TextColour::Red);
    QCOMPARE(pane.ColourAt(6 * 4000 + 3), TextColour::Red);
    QCOMPARE(pane.ColourAt(6 * 4001 + 3), TextColour::Black);
    QCOMPARE(pane.ColourAt(6 * 4000 + 4), TextColour::Black);  // the line feed after the word
  }

  void runsMergeAndSplit_data() {
    QTest::addColumn<QString>("operations");  // start-end+ (red) or start-end- (black), in order
    QTest::addColumn<QString>("red");         // the positions 0..19 that end red
    // The end is not part of a run: 1-3+ reddens positions 1 and 2. That is why 1-3 and 3-5 touch
    // without overlapping, and why black over 1-11 leaves position 11 red.
    QTest::newRow("disjoint") << "1-3+ 6-8+"
                              << "01100011000000000000";
    QTest::newRow("touching runs merge") << "1-3+ 3-5+"
                                         << "01111000000000000000";
    QTest::newRow("overlapping runs merge") << "1-6+ 4-9+"
                                            << "01111111100000000000";
    QTest::newRow("black splits a run") << "2-12+ 5-7-"
                                        << "00111001111100000000";
    QTest::newRow("black swallows runs") << "2-4+ 6-8+ 10-12+ 1-11-"
                                         << "00000000000100000000";
    QTest::newRow("red over several") << "2-4+ 6-8+ 3-7+"
                                      << "00111111000000000000";
  }
  void runsMergeAndSplit() {
    QFETCH(QString, operations);
    QFETCH(QString, red);
    ColourRuns runs;
    for (const QString& operation : operations.split(' ')) {
      const bool isRed = operation.endsWith('+');
      // The sign is cut off before the split, since toInt() on "3+" fails and gives 0.
      const QStringList bounds = operation.chopped(1).split('-');
      runs.Paint(bounds[0].toInt(), bounds[1].toInt(), isRed ? TextColour::Red : TextColour::Black);
    }
    QString actual;
    for (int p = 0; p < 20; ++p) actual += runs.At(p) == TextColour::Red ? '1' : '0';
    QCOMPARE(actual, red);
  }

  void fileFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    // The description says *.rft while the pattern is *.rtf; the result shows the pattern that
    // really filters. *.* becomes *, which also matches names without a dot.
    QTest::newRow("documents, with the pattern mended")
        << "Rich text file (*.rft)|*.rtf|Text file (*.txt)|*.txt|Any file (*.*)|*.*"
        << "Rich text file (*.rtf);;Text file (*.txt);;Any file (*)";
    QTest::newRow("description without pattern") << "Lang file|*.lng"
                                                 << "Lang file (*.lng)";
    QTest::newRow("several patterns") << "Docs|*.rtf;*.txt"
                                      << "Docs (*.rtf *.txt)";
    QTest::newRow("dangling description dropped") << "Corpus file (*.cor)|*.cor|Other"
                                                  << "Corpus file (*.cor)";
  }
  void fileFilters() {
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(QtFileFilter(filter), qt);
  }

  void cp1252CrossesIntact() {
    std::string all;
    // Zero is left out, so byte b stands at index b - 1: 0x80, the euro sign, is at 127. The bytes
    // to which the code page assigns no character must survive the round trip too.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const QString shown = ToQString(all);
    QCOMPARE(shown.size(), 255);
    QCOMPARE(shown.at(0x80 - 1), QChar(0x20AC));
    QCOMPARE(ToCp1252(shown), all);
    // A character outside the code page becomes a question mark, so this direction can lose text.
    QCOMPARE(ToCp1252(QString::fromUtf8("a\u4e2d")), std::string("a?"));
  }

  void radioGroupItemsAreReplaced() {
    RadioGroup group;
    group.SetItems({"Identique", "Majuscule", "Modifiée", "Générée"});
    group.SetItemIndex(3);
    QSignalSpy chosen(&group, &RadioGroup::itemChosen);
    // Index 3 no longer exists among two items, so the choice moves to the last one, 1. The old
    // buttons must be gone at once, as the count of children shows, and the change is not told as
    // a choice; the click below is.
    group.SetItems({"Same", "Upper"});
    QCOMPARE(group.Items(), QStringList({"Same", "Upper"}));
    QCOMPARE(group.ItemIndex(), 1);
    QCOMPARE(group.findChildren<QRadioButton*>().size(), 2);
    QVERIFY(chosen.isEmpty());
    group.findChildren<QRadioButton*>().at(0)->click();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 0);
    group.SetItemIndex(-1);
    QCOMPARE(group.ItemIndex(), -1);
    group.SetItems({});
    QCOMPARE(group.ItemIndex(), -1);
  }

  void languageReachesNamedControlsAndRadioItems() {
    QWidget form;
    form.setObjectName("frmFind");
    form.setWindowTitle("Recherche");
    auto* group = new RadioGroup(&form);
    group->setObjectName("pnlOrtho");
    group->setTitle("Orthographe");
    group->SetItems({"Identique", "Majuscule"});
    auto* label = new QLabel("Mots", &form);
    label->setObjectName("lblWord");
    auto* unnamed = new QLabel("inner", &form);

    std::vector<LabelEntry> entries;
    AddLabelEntries("frmFind", form, entries);
    // The form's own title comes first and then its controls. The label without an object name
    // gives no entry, having no name to be found by.
    QCOMPARE(entries.size(), size_t{3});
    QCOMPARE(FormatLabelLine(entries[0]), std::string("frmFind:frmFind:\"Recherche\":\"\""));
    QCOMPARE(FormatLabelLine(entries[1]),
             std::string("frmFind:pnlOrtho:\"Orthographe\":\"\":\"Identique\\r\\nMajuscule\\r\\n\""));

    LanguageTables language;
    ApplyLanguage(language, "frmFind", form);  // nothing loaded: nothing changes
    QCOMPARE(group->title(), QString("Orthographe"));
    // The doubled backslashes put the characters \r\n inside the quotes, where they separate the
    // radio items, while the real line ends separate the entries. The form's entry comes last
    // here, so the order of the entries does not matter.
    QVERIFY(language.ReadLanguage(
        "Varlo:eng:English\r\n"
        "frmFind:pnlOrtho:\"Spelling\":\"How words compare\":\"Same\\r\\nUpper\\r\\nModified\\r\\n\"\r\n"
        "frmFind:lblWord:\"\":\"Words\"\r\nfrmFind:frmFind:\"Search\":\"\"\r\n"));
    ApplyLanguage(language, "frmFind", form);
    QCOMPARE(form.windowTitle(), QString("Search"));
    QCOMPARE(group->title(), QString("Spelling"));
    QCOMPARE(group->toolTip(), QString("How words compare"));
    QCOMPARE(group->Items(), QStringList({"Same", "Upper", "Modified"}));
    // The first text of the lblWord entry is empty, so the label keeps its own, and the second
    // becomes its tool tip.
    QCOMPARE(label->text(), QString("Mots"));
    QCOMPARE(label->toolTip(), QString("Words"));
    QCOMPARE(unnamed->text(), QString("inner"));
  }

  void glyphPlacement_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("bounds");    // left, top, right, bottom as x, y, width, height
    QTest::addColumn<QRect>("expected");  // the same, or empty when nothing is drawn
    // A margin of 2 on each side leaves 250 by 100. The right edge, 500, and the bottom, 200, are
    // halved to fit, and the margin is added: 252 and 102.
    QTest::newRow("too wide: scaled") << QSize(254, 104) << QRect(0, 0, 500, 200) << QRect(2, 2, 252, 102);
    QTest::newRow("fits: never enlarged") << QSize(254, 104) << QRect(0, 0, 100, 50) << QRect(2, 2, 102, 52);
    QTest::newRow("too high: truncated") << QSize(104, 54) << QRect(0, 0, 75, 75) << QRect(2, 2, 52, 52);
    // The scale comes from the right and bottom edges, not from the width: 100 into 50 gives one
    // half, so they become 52. Left and top just move by the margin, from 10 to 12.
    QTest::newRow("left and top not scaled") << QSize(54, 54) << QRect(10, 10, 100, 100) << QRect(12, 12, 52, 52);
    QTest::newRow("no width") << QSize(254, 104) << QRect(0, 0, 0, 50) << QRect();
    QTest::newRow("negative height") << QSize(254, 104) << QRect(0, 0, 40, -5) << QRect();
  }
  void glyphPlacement() {
    QFETCH(QSize, area);
    QFETCH(QRect, bounds);
    QFETCH(QRect, expected);
    const auto frame =
        PlaceGlyph(area.width(), area.height(), {bounds.x(), bounds.y(), bounds.width(), bounds.height()});
    // A default QRect marks the rows where nothing is drawn, and there PlaceGlyph must return no
    // frame. Returning here avoids reading a frame that does not exist.
    if (expected.isNull()) {
      QVERIFY(!frame);
      return;
    }
    QVERIFY(frame);
    QCOMPARE(*frame, (GlyphFrame{expected.x(), expected.y(), expected.width(), expected.height()}));
  }
};

}  // namespace varlo

QTEST_MAIN(varlo::WidgetsTest)
#include "widgets_test.moc"
