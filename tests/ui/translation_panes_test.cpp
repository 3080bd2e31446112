// The translation panes of a main window: loading one or two translations,
// the buttons and panes of each state, the panes kept at one paragraph,
// exchanging and closing the documents, and the arrangement that is one for
// the whole program while each window keeps its own caption.
#include <QLabel>
#include <QSplitter>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "app/window_core.h"
#include "ui/commands/document_view.h"
#include "ui/forms/position_bar.h"
#include "ui/forms/text_area.h"
#include "ui/forms/translation_panes.h"
#include "ui/platform/ui_fonts.h"
#include "ui/widgets/text_pane_widget.h"
#include "ui_session.h"

namespace varlo::test {
namespace {

namespace fs = std::filesystem;
using Kind = ScriptedUiServices::Kind;

// `count` paragraphs, each a word made of `tag` and its number.
std::string Paragraphs(const std::string& tag, int count) {
  std::string text;
  // The break goes before each paragraph but the first, so the text ends without one: "deed" with
  // a count of 2 gives "deed1\ndeed2". Once loaded, the same text reads back with a final "\n",
  // which the expected strings in the tests include.
  for (int i = 1; i <= count; ++i) text += (i > 1 ? "\n" : "") + tag + std::to_string(i);
  return text;
}

// A window showing `name` from the session's "Texts" folder, opened as
// the Open command opens a document, once the window is laid out and active.
TfrmMain* OpenText(UiSession& session, const std::string& name) {
  // The files must be written before this call, since the document is opened here. The result of
  // the wait is dropped, so a desktop that does not activate the window lets the test go on. The
  // session deletes the window; callers keep a plain pointer.
  TfrmMain* window = session.OpenWindow();
  (void)QTest::qWaitForWindowActive(window);
  window->Documents().OpenWindowDocument((session.Root() / "Texts" / name).string(),
                                         OpenOptions{.warn = true, .show = true});
  return window;
}

// "acte" with `paragraphs` paragraphs, its translation "deed" and, with
// `second`, its second translation "acta", shown with both loaded.
TfrmMain* ShowWithTranslations(UiSession& session, int paragraphs, bool second) {
  session.Write("Texts/acte.txt", Paragraphs("acte", paragraphs));
  session.Write("Texts/acte_trad.txt", Paragraphs("deed", paragraphs));
  if (second) session.Write("Texts/acte_trad_es.txt", Paragraphs("acta", paragraphs));
  TfrmMain* window = OpenText(session, "acte.txt");
  // click() does nothing on a disabled button, so this relies on T being enabled once a document
  // that has a translation is open.
  window->Positions().btnTrad->click();
  return window;
}

// The panes shown, the labels, and the buttons T, X, H and the main close
// button, "on" or "off".
struct PaneState {
  bool translation1 = false;
  bool translation2 = false;
  QStringList labels;
  // One digit for each button, in the order T, X, H, main close button: "1" enabled, "0" disabled.
  // "1000" means that T alone can be clicked.
  QString buttons;
};

PaneState StateOf(TfrmMain& window) {
  TextArea& texts = window.Texts();
  PositionBar& bar = window.Positions();
  QString buttons;
  for (const QToolButton* button : {bar.btnTrad, bar.btnSwap, bar.btnHV, texts.btnCloseMain}) {
    buttons += button->isEnabled() ? "1" : "0";
  }
  // The values fill PaneState by position, so they must follow the order of its fields.
  // isVisible() also needs the window itself to be shown, which OpenWindow does.
  return {texts.pnlTrad->isVisible(),
          texts.pnlTrad2->isVisible(),
          {texts.lblMain->text(), texts.lblTrad->text(), texts.lblTrad2->text()},
          buttons};
}

// What a pane selects: its first and last selected view position.
QPair<int, int> Selection(const TextPaneWidget& pane) { return {pane.SelectionStart(), pane.SelectionLength()}; }

// The view positions of paragraph `index` of a document.
QPair<int, int> Paragraph(const cRtf& document, int index) {
  // Start and length, the same pair that Selection gives for a pane, so the two compare directly.
  // The index counts from 0 and must be that of an existing line.
  return {document.lines[index].start, document.lines[index].length};
}

// Clicks the middle of paragraph `index` of a pane.
void ClickParagraph(TextPaneWidget& pane, int index) {
  // The caret is moved one character in, so the point lies inside the paragraph's text; from an
  // empty paragraph it would move to the next one. cursorRect gives viewport coordinates, which is
  // why the click goes to the viewport. The paragraph must be scrolled into view.
  QTextCursor cursor(pane.document()->findBlockByNumber(index));
  cursor.movePosition(QTextCursor::NextCharacter);
  const QPoint at = pane.cursorRect(cursor).center();
  QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

// Each test builds a session of its own, writes the texts it needs, opens windows and drives them
// through their buttons, then compares what StateOf and the panes report. The labels tell which
// document sits in which pane, which matters once an exchange or a close has moved them.
class TranslationPanesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Standard paths are redirected to Qt's test locations before any session exists, so nothing a
    // window stores there reaches the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    InstallFonts();
  }

  void stateTable() {
    UiSession session;
    session.Write("Texts/acte.txt", Paragraphs("acte", 4));
    session.Write("Texts/acte_trad.txt", Paragraphs("deed", 4));
    session.Write("Texts/acte_trad_es.txt", Paragraphs("acta", 4));
    // The window is opened without OpenText because the state before any document is compared too:
    // there all four buttons are off.
    TfrmMain* window = session.OpenWindow();
    PaneState state = StateOf(*window);
    QCOMPARE(state.buttons, QString("0000"));
    QVERIFY(!state.translation1);

    window->Documents().OpenWindowDocument((session.Root() / "Texts" / "acte.txt").string(),
                                           OpenOptions{.warn = true, .show = true});
    state = StateOf(*window);
    QCOMPARE(state.buttons, QString("1000"));
    QVERIFY(!state.translation1);
    QCOMPARE(state.labels, QStringList({"acte", "", ""}));

    window->Positions().btnTrad->click();
    state = StateOf(*window);
    QCOMPARE(state.buttons, QString("0111"));
    QVERIFY(state.translation1);
    QVERIFY(state.translation2);
    QCOMPARE(state.labels, QStringList({"acte", "acte_trad", "acte_trad_es"}));
    QCOMPARE(window->Texts().reTrad->toPlainText(), QString("deed1\ndeed2\ndeed3\ndeed4\n"));
    QCOMPARE(window->Texts().reTrad2->toPlainText(), QString("acta1\nacta2\nacta3\nacta4\n"));

    // With one translation left, the buttons stay as they were with two; closing the last one
    // below gives T back and turns the other three off.
    window->Texts().btnCloseTrad2->click();
    state = StateOf(*window);
    QCOMPARE(state.buttons, QString("0111"));
    QVERIFY(state.translation1);
    QVERIFY(!state.translation2);
    QCOMPARE(state.labels, QStringList({"acte", "acte_trad", ""}));

    window->Texts().btnCloseTrad->click();
    state = StateOf(*window);
    QCOMPARE(state.buttons, QString("1000"));
    QVERIFY(!state.translation1);
    QCOMPARE(state.labels, QStringList({"acte", "", ""}));

    window->Positions().btnTrad->click();
    // The core is asked as well as the panes, since a hidden pane could still have a loaded
    // translation behind it.
    window->CloseCommand();
    state = StateOf(*window);
    QCOMPARE(state.buttons, QString("0000"));
    QVERIFY(!state.translation1);
    QCOMPARE(state.labels, QStringList({"", "", ""}));
    QVERIFY(!window->Core().Translation(0).loaded);
    QVERIFY(!window->Core().Translation(1).loaded);
  }

  void threeTranslationsShowTheFirstTwoByName() {
    UiSession session;
    // Written in the order c, a, b, so a listing in order of creation would fail the comparison.
    // The third by name is left out without a warning being expected here.
    for (const char* name : {"acte_trad_c.txt", "acte_trad_a.txt", "acte_trad_b.txt"}) {
      session.Write(std::string("Texts/") + name, Paragraphs(name, 1));
    }
    session.Write("Texts/acte.txt", Paragraphs("acte", 1));
    TfrmMain* window = OpenText(session, "acte.txt");
    window->Positions().btnTrad->click();
    QCOMPARE(StateOf(*window).labels, QStringList({"acte", "acte_trad_a", "acte_trad_b"}));
  }

  void aMissingTranslationIsToldAndChangesNothing() {
    UiSession session;
    session.Write("Texts/acte.txt", Paragraphs("acte", 1));
    const fs::path translation = session.Write("Texts/acte_trad.txt", Paragraphs("deed", 1));
    TfrmMain* window = OpenText(session, "acte.txt");
    // The file is there while the document opens and gone when T is clicked, so T is enabled and
    // the search made by the click finds nothing. The warning names the pattern searched for, and
    // T stays enabled for another try.
    fs::remove(translation);
    window->Positions().btnTrad->click();
    const QString pattern = QString::fromStdString((session.Root() / "Texts" / "acte_trad*.txt").string());
    QCOMPARE(session.ui.Texts(Kind::Warning), QStringList({QString::fromUtf8("Fichier non trouvé :\n") + pattern}));
    QCOMPARE(StateOf(*window).buttons, QString("1000"));
    QVERIFY(!window->Texts().pnlTrad->isVisible());
  }

  void aTranslationOpenedAsTheDocumentShowsTheDocumentItTranslates() {
    UiSession session;
    session.Write("Texts/acte.txt", Paragraphs("acte", 2));
    session.Write("Texts/acte_trad_en.txt", Paragraphs("deed", 2));
    TfrmMain* window = OpenText(session, "acte_trad_en.txt");
    // The name already has the translation's ending, so the search goes the other way: "acte"
    // fills the first translation pane and the second stays empty.
    window->Positions().btnTrad->click();
    QCOMPARE(StateOf(*window).labels, QStringList({"acte_trad_en", "acte", ""}));
    QCOMPARE(window->Texts().reTrad->toPlainText(), QString("acte1\nacte2\n"));
  }

  void clickingTheFifthParagraphOfTranslationTwoSelectsItEverywhere() {
    UiSession session;
    TfrmMain* window = ShowWithTranslations(session, 7, true);
    TextArea& texts = window->Texts();
    // Index 4 is the fifth paragraph, "acta5". The click falls in one translation, yet the main
    // pane and the other translation must follow it.
    ClickParagraph(*texts.reTrad2, 4);
    WindowCore& core = window->Core();
    QCOMPARE(Selection(*texts.reText), Paragraph(core.Document(), 4));
    QCOMPARE(Selection(*texts.reTrad), Paragraph(core.Translation(0), 4));
    QCOMPARE(Selection(*texts.reTrad2), Paragraph(core.Translation(1), 4));
    // The focus may reach the main pane only once events are processed, so the check is repeated
    // until it holds or times out.
    QTRY_VERIFY(texts.reText->hasFocus());
  }

  void theMainCaretSelectsItsParagraphInTheTranslations() {
    UiSession session;
    session.Write("Texts/acte.txt", Paragraphs("acte", 5));
    session.Write("Texts/acte_trad.txt", Paragraphs("deed", 2));
    TfrmMain* window = OpenText(session, "acte.txt");
    window->Positions().btnTrad->click();
    WindowCore& core = window->Core();
    TextArea& texts = window->Texts();
    // "acte1" takes 5 view positions and its line feed 2, so the second paragraph starts at 7 and
    // the caret goes to 9. The main pane keeps that bare caret while the translation selects its
    // whole paragraph.
    const int inSecond = core.Document().lines[1].start + 2;
    texts.reText->Select(inSecond, 0);
    QCOMPARE(Selection(*texts.reText), qMakePair(inSecond, 0));
    QCOMPARE(Selection(*texts.reTrad), Paragraph(core.Translation(0), 1));
    // Beyond the translation's last line: the caret at the start of that
    // line, nothing selected.
    texts.reText->Select(core.Document().lines[3].start, 0);
    const int lastLine = core.Translation(0).lines.used() - 1;
    QCOMPARE(Selection(*texts.reTrad), qMakePair(core.Translation(0).lines[lastLine].start, 0));
  }

  void exchangeRotatesTheThreeDocuments() {
    UiSession session;
    TfrmMain* window = ShowWithTranslations(session, 2, true);
    TextArea& texts = window->Texts();
    // Each document moves one pane towards the main one, and the main document goes to the last
    // pane. After the second click "acta" is the main text.
    window->Positions().btnSwap->click();
    QCOMPARE(StateOf(*window).labels, QStringList({"acte_trad", "acte_trad_es", "acte"}));
    QCOMPARE(texts.reText->toPlainText(), QString("deed1\ndeed2\n"));
    QCOMPARE(texts.reTrad->toPlainText(), QString("acta1\nacta2\n"));
    QCOMPARE(texts.reTrad2->toPlainText(), QString("acte1\nacte2\n"));
    window->Positions().btnSwap->click();
    QCOMPARE(StateOf(*window).labels, QStringList({"acte_trad_es", "acte", "acte_trad"}));
    QCOMPARE(texts.reText->toPlainText(), QString("acta1\nacta2\n"));
    // The panes keep their documents apart: the main one is the only one
    // searched and shown with notes.
    QCOMPARE(window->Core().Document().text, std::string("acta1\nacta2\n"));
    // The path remains that of the document opened, although the main pane now shows the text of
    // another file.
    QCOMPARE(window->Core().DocumentPath(), (session.Root() / "Texts" / "acte.txt").string());
  }

  void closingTheOnlyTranslationAfterAnExchangeKeepsTDisabled() {
    UiSession session;
    TfrmMain* window = ShowWithTranslations(session, 2, false);
    window->Positions().btnSwap->click();
    // After the exchange the first translation pane holds "acte", so this closes the original and
    // leaves its translation as the main text. In stateTable the same button gives T back; here T
    // stays off.
    window->Texts().btnCloseTrad->click();
    const PaneState state = StateOf(*window);
    QCOMPARE(state.labels, QStringList({"acte_trad", "", ""}));
    QCOMPARE(state.buttons, QString("0000"));
  }

  void closeMainWithTwoTranslationsMovesEachUp() {
    UiSession session;
    TfrmMain* window = ShowWithTranslations(session, 2, true);
    window->Texts().btnCloseMain->click();
    const PaneState state = StateOf(*window);
    QCOMPARE(state.labels, QStringList({"acte_trad", "acte_trad_es", ""}));
    QVERIFY(state.translation1);
    QVERIFY(!state.translation2);
    QCOMPARE(state.buttons, QString("0111"));
    QCOMPARE(window->Texts().reText->toPlainText(), QString("deed1\ndeed2\n"));
    QCOMPARE(window->Texts().reTrad->toPlainText(), QString("acta1\nacta2\n"));
    // The main text is now "deed", not the document opened, so closing the last translation leaves
    // every button off, as it does after an exchange.
    window->Texts().btnCloseTrad->click();
    QCOMPARE(StateOf(*window).buttons, QString("0000"));
  }

  void arrangeSharesTheAreaOut() {
    UiSession session;
    TfrmMain* window = ShowWithTranslations(session, 2, true);
    TextArea& texts = window->Texts();
    // For a width of 904, w is 901 and w / 3 is 300: the main pane gets 301, the remainder
    // included, and the translations 600, divided into 297 and 300 once 3 more are taken off. With
    // one translation left, 901 gives 451 and 450.
    const int w = texts.width() - 3;
    QCOMPARE(texts.orientation(), Qt::Horizontal);
    QCOMPARE(texts.sizes(), QList<int>({w - 2 * (w / 3), 2 * (w / 3)}));
    QCOMPARE(texts.pnlTrad->sizes(), QList<int>({2 * (w / 3) - w / 3 - 3, w / 3}));

    window->Texts().btnCloseTrad2->click();
    QCOMPARE(texts.sizes(), QList<int>({w - w / 2, w / 2}));

    window->Positions().btnHV->click();
    const int h = texts.height() - 3;
    QCOMPARE(texts.orientation(), Qt::Vertical);
    QCOMPARE(texts.sizes(), QList<int>({h - h / 2, h / 2}));
  }

  void theArrangementIsTheProgramsAndTheCaptionEachWindows() {
    UiSession session;
    session.Write("Texts/acte.txt", Paragraphs("acte", 2));
    session.Write("Texts/acte_trad.txt", Paragraphs("deed", 2));
    TfrmMain* first = OpenText(session, "acte.txt");
    TfrmMain* second = OpenText(session, "acte.txt");
    first->Positions().btnTrad->click();
    second->Positions().btnTrad->click();
    // This turns the first window at once. The second keeps both its layout and its caption,
    // although the arrangement has changed for the program.
    first->Positions().btnHV->click();
    QCOMPARE(first->Positions().btnHV->text(), QString("V"));
    QCOMPARE(first->Texts().orientation(), Qt::Vertical);
    QCOMPARE(second->Positions().btnHV->text(), QString("H"));
    QCOMPARE(second->Texts().orientation(), Qt::Horizontal);

    // Closing and loading again makes the second window lay its panes out afresh, and it then
    // takes up the program's arrangement. Its caption is left alone, so "H" stands beside a
    // vertical layout.
    second->Texts().btnCloseTrad->click();
    second->Positions().btnTrad->click();
    QCOMPARE(second->Texts().orientation(), Qt::Vertical);
    QCOMPARE(second->Positions().btnHV->text(), QString("H"));

    first->Positions().btnHV->click();
    QCOMPARE(first->Positions().btnHV->text(), QString("H"));
    QCOMPARE(first->Texts().orientation(), Qt::Horizontal);
  }
};

}  // namespace varlo::test

// The macro supplies main() with the application object that widgets need. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(varlo::test::TranslationPanesTest)
#include "translation_panes_test.moc"
