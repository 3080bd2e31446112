// The document in the main window: opening it from the command line, the
// dialog and the menu, closing it, the position boxes and notes as the
// caret moves, going to a mark, the glyph picture, the translation button
// and the information file.
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <fstream>

#include "app/window_core.h"
#include "support/wmf_builder.h"
#include "ui/commands/document_files.h"
#include "ui/commands/document_view.h"
#include "ui/forms/main_toolbar.h"
#include "ui/forms/position_bar.h"
#include "ui/forms/text_area.h"
#include "ui/platform/ui_fonts.h"
#include "ui/widgets/glyph_view.h"
#include "ui/widgets/text_pane_widget.h"
#include "ui_session.h"

namespace varlo::test {
namespace {

namespace fs = std::filesystem;
using Kind = ScriptedUiServices::Kind;

fs::path Fixture(const char* name) { return fs::path(VARLO_FIXTURES_DIR) / "ui" / name; }

// Folios 1 to `count`, each a recto and a verso, on one page.
std::string Folios(int count) {
  // Folios(1) gives "{\rtf1\ansi \'f2 recto 1\par \'be verso 1\par }": the first escaped character
  // opens a recto, the second a verso. No page mark is written, so the page box stays at 1
  // throughout.
  std::string rtf = "{\\rtf1\\ansi ";
  for (int i = 1; i <= count; ++i) {
    rtf += "\\'f2 recto " + std::to_string(i) + "\\par \\'be verso " + std::to_string(i) + "\\par ";
  }
  return rtf + "}";
}

// Finds the first mark with this kind, number and side, and returns a copy of it.
cMark MarkOf(const cRtf& document, int kind, int number, int side) {
  for (const cMark& mark : document.marks) {
    if (mark.kind == kind && mark.number == number && mark.side == side) return mark;
  }
  // This records the failure but does not leave the function or the test, so a caller goes on with
  // the empty mark returned below and may fail again further down.
  QTest::qFail("no such mark", __FILE__, __LINE__);
  return {};
}

// The texts of the page, folio and glyph boxes, in that order: {"1", "12V", "0"} is page 1, the
// verso of folio 12, and no glyph yet.
QStringList Boxes(const PositionBar& bar) { return {bar.edPage->text(), bar.edFolio->text(), bar.edGlyph->text()}; }

// The background colour, by which the bar shows that a box has been typed in.
QColor BoxColour(const QLineEdit* box) { return box->palette().color(QPalette::Base); }

// Counts pixels that are nearly pure red, with some slack in each channel. As the test pictures
// are plain red blocks, the count is the drawn area in pixels.
int RedPixels(const QImage& image) {
  int red = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      red += (c.red() > 200 && c.green() < 60 && c.blue() < 60) ? 1 : 0;
    }
  }
  return red;
}

// A window showing `rtf`, written to `name` in the session's folder.
TfrmMain* ShowDocument(UiSession& session, const std::string& name, const std::string& rtf) {
  // The result of opening is not checked here; a document that fails to open shows up in the
  // checks of the calling test.
  TfrmMain* window = session.OpenWindow();
  window->Documents().OpenDocument(session.Write(name, rtf).string(), OpenOptions{.warn = true, .show = true});
  return window;
}

// The picture group comes straight after the glyph mark, which is how the mark gets its picture.
// The block is 40 by 20 units, hence the 800 red pixels expected when it is drawn unscaled.
const std::string kGlyphDocument = "{\\rtf1\\ansi \\'b1 text \\'ad" + RedBlock(40, 20).RtfPicture() + " more\\par}";

}  // namespace

// Each test builds its own session, with its own folder, window and scripted dialogs, so no test
// depends on what another left behind. A slot ending in _data supplies the rows for the test of
// the same name.
class DocumentViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Sends the standard writable locations to separate test folders, so that a run does not touch
    // the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    InstallFonts();
  }

  void openingShowsTheDocumentAndEnablesItsCommands() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    // A widget has the focus only in the active window, so the focus check below would fail if the
    // test did not wait here.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(window->Documents().OpenDocument(Fixture("notes.rtf").string(), OpenOptions{.warn = true, .show = true}));
    TextArea& texts = window->Texts();
    // The page and folio marks stay in the pane as characters, so positions in the text count them
    // too.
    QCOMPARE(texts.reText->toPlainText().left(8), QString("±ò alpha"));
    QCOMPARE(texts.lblMain->text(), QString("notes"));
    QVERIFY(texts.reText->hasFocus());
    const MainMenus& menus = window->Menus();
    for (const QAction* action : {menus.mnuFind, menus.mnuWord, menus.mnuInfo, menus.mnuGoTo}) {
      QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    }
    MainToolbar& toolbar = window->Toolbar();
    for (const QToolButton* button : {toolbar.btnFind, toolbar.btnWord, toolbar.btnClose, window->Positions().btnInfo,
                                      window->Positions().btnGoTo}) {
      QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    }
    // No translation lies beside the fixture, so this button alone stays disabled after opening.
    QVERIFY(!window->Positions().btnTrad->isEnabled());
    // The boxes wait for the caret to move.
    QCOMPARE(Boxes(window->Positions()), QStringList({"", "", ""}));
  }

  void closingDisablesThemAgain() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    window->Documents().OpenDocument(Fixture("notes.rtf").string(), OpenOptions{.warn = true, .show = true});
    // Moving the caret fills the boxes and the note pane. Without this step the note pane would be
    // empty anyway and its check after closing would prove nothing.
    window->Texts().reText->Select(3, 0);
    window->Menus().mnuClose->trigger();
    TextArea& texts = window->Texts();
    QVERIFY(texts.reText->toPlainText().isEmpty());
    QVERIFY(texts.lblMain->text().isEmpty());
    QVERIFY(window->NotePane().toPlainText().isEmpty());
    QVERIFY(!window->Core().HasDocument());
    QVERIFY(window->Core().DocumentPath().empty());
    const MainMenus& menus = window->Menus();
    for (const QAction* action : {menus.mnuFind, menus.mnuWord, menus.mnuInfo, menus.mnuGoTo}) {
      QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    }
    QVERIFY(!window->Toolbar().btnClose->isEnabled());
    QVERIFY(!window->Positions().btnTrad->isEnabled());
    // The menu's close command stays enabled with no document open, unlike the toolbar button.
    QVERIFY(menus.mnuClose->isEnabled());
  }

  void missingDocumentIsTold() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    const std::string missing = session.InFolder("absent.rtf").toStdString();
    QVERIFY(!window->Documents().OpenDocument(missing, OpenOptions{.warn = true, .show = true}));
    QCOMPARE(session.ui.Texts(Kind::Warning),
             QStringList({"Fichier non trouvé :\n" + QString::fromStdString(missing)}));
    QVERIFY(!window->Menus().mnuFind->isEnabled());
    // With warn off the failure is told only by the result: the list of warnings still holds just
    // the one from the first attempt.
    QVERIFY(!window->Documents().OpenDocument(missing, OpenOptions{.warn = false, .show = true}));
    QCOMPARE(session.ui.Texts(Kind::Warning).size(), 1);
  }

  void commandLineDocumentOpensOnceTheLoopRuns() {
    UiSession session;
    // An accented name: the command line holds it in code page 1252, the
    // file system in UTF-8.
    const fs::path document = session.Root() /
                              "\xC3\x89"
                              "crit.rtf";
    fs::copy_file(Fixture("notes.rtf"), document);
    // The literal is cut after \xC9 because a hex escape takes in every hex digit that follows,
    // and the c of "crit" is one.
    session.process.startup.startDocument = session.folder.path().toStdString() +
                                            "/\xC9"
                                            "crit.rtf";
    TfrmMain* window = session.OpenWindow();
    // Creating the window only schedules the opening, so the pane is still empty. The QTRY_COMPARE
    // below runs the event loop until the document has come up.
    QVERIFY(window->Texts().reText->toPlainText().isEmpty());
    QTRY_COMPARE(window->Texts().lblMain->text(), QString("Écrit"));
    // The opening uses up the start document, and the core then holds its path in the file
    // system's own encoding, not as it stood on the command line.
    QVERIFY(session.process.startup.startDocument.empty());
    QCOMPARE(window->Core().DocumentPath(), document.string());
    QVERIFY(session.ui.Texts(Kind::Warning).isEmpty());
    QVERIFY(session.ui.calls.empty());  // no dialog was shown for it
  }

  void openDialogStartsInTheDocumentFolder() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    const fs::path folder = session.Root() / "Texts";
    session.Write("Texts/Acte.rtf", "{\\rtf1 Acte\\par}");
    // The scripted desktop answers file dialogs from this list. The one entry serves the first
    // dialog, and the second finds the list empty, which counts as a cancel.
    session.ui.files.push_back(QString::fromStdString((folder / "Acte.rtf").string()));
    window->Toolbar().btnOpen->click();

    const FileDialogRequest& request = session.ui.calls.at(0).request;
    QCOMPARE(request.filter, QString("Rich text file (*.rtf)|*.rtf|Text file (*.txt)|*.txt|Any file (*.*)|*.*"));
    QCOMPARE(request.defaultExtension, QString("rtf"));
    // No document has been opened yet, so the dialog starts in the program folder.
    QCOMPARE(request.folder, QString::fromStdString(session.process.programFolder));
    QCOMPARE(window->Texts().lblMain->text(), QString("Acte"));
    QCOMPARE(window->Core().DocumentPath(), (folder / "Acte.rtf").string());

    // The folder is saved as soon as a document is chosen, not when the program ends. Dividing a
    // path by "" adds the trailing separator that the setting is written with.
    const std::string written = ReadFile(session.SettingsPath());
    QVERIFY2(written.find("DocumentPath=" + (folder / "").string() + "\r\n") != std::string::npos, written.c_str());

    // Cancelling the next dialog changes nothing; it started where the last one ended.
    window->Menus().mnuOpen->trigger();
    QCOMPARE(session.ui.calls.at(1).request.folder, QString::fromStdString((folder / "").string()));
    QCOMPARE(window->Texts().lblMain->text(), QString("Acte"));
    QVERIFY(window->Core().HasDocument());
  }

  void boxesFollowTheCaret() {
    UiSession session;
    TfrmMain* window = ShowDocument(session, "folios.rtf", Folios(12));
    const cRtf& document = window->Core().Document();
    PositionBar& bar = window->Positions();
    TextPaneWidget& text = *window->Texts().reText;

    // A mark counts from the position just after its character. With the caret at pos + 1 the
    // verso of 12 is current; at pos itself the caret is still before the mark, so the box shows
    // the recto, "12".
    text.Select(MarkOf(document, MarkFolio, 12, SideVerso).pos + 1, 0);
    QCOMPARE(Boxes(bar), QStringList({"1", "12V", "0"}));
    text.Select(MarkOf(document, MarkFolio, 12, SideVerso).pos, 0);
    QCOMPARE(Boxes(bar), QStringList({"1", "12", "0"}));
    text.Select(MarkOf(document, MarkFolio, 3, SideRecto).pos + 4, 0);
    QCOMPARE(Boxes(bar), QStringList({"1", "3", "0"}));
  }

  void goingToATypedFolio() {
    UiSession session;
    TfrmMain* window = ShowDocument(session, "folios.rtf", Folios(12));
    const cRtf& document = window->Core().Document();
    PositionBar& bar = window->Positions();
    TextPaneWidget& text = *window->Texts().reText;
    // Starts on the verso, so that going to "12" has to move the caret, and fills the boxes as a
    // user would find them.
    text.Select(MarkOf(document, MarkFolio, 12, SideVerso).pos + 1, 0);

    // Typing adds to what the box holds: without clearing it, "12" would be typed after the "12V"
    // already there.
    bar.edFolio->clear();
    QTest::keyClicks(bar.edFolio, "12");
    // The edited box alone changes colour, and Wanted names its kind of mark. Once the caret has
    // moved, the box is white again and the kind is back to 0, so a later go-to does not repeat
    // this one.
    QCOMPARE(BoxColour(bar.edFolio), QColor(0xff, 0xf3, 0x9d));
    QCOMPARE(BoxColour(bar.edPage), QColor(Qt::white));
    QCOMPARE(bar.Wanted().kind, MarkFolio);
    window->Menus().mnuGoTo->trigger();
    // A number without a side means the recto. The caret lands after the mark, at pos + 1, where
    // the boxes read "12" again; at pos they would still show the verso of folio 11.
    QCOMPARE(text.SelectionStart(), MarkOf(document, MarkFolio, 12, SideRecto).pos + 1);
    QCOMPARE(text.SelectionLength(), 0);
    QCOMPARE(Boxes(bar), QStringList({"1", "12", "0"}));
    QCOMPARE(BoxColour(bar.edFolio), QColor(Qt::white));
    QCOMPARE(bar.Wanted().kind, 0);

    bar.edFolio->clear();
    QTest::keyClicks(bar.edFolio, "5V");
    bar.btnGoTo->click();
    QCOMPARE(text.SelectionStart(), MarkOf(document, MarkFolio, 5, SideVerso).pos + 1);

    // Enter in a box goes to its mark as the command does.
    bar.edFolio->clear();
    QTest::keyClicks(bar.edFolio, "3");
    QTest::keyClick(bar.edFolio, Qt::Key_Return);
    QCOMPARE(text.SelectionStart(), MarkOf(document, MarkFolio, 3, SideRecto).pos + 1);
    QCOMPARE(bar.Wanted().kind, 0);

    // Beyond the last folio nothing moves.
    bar.edFolio->clear();
    QTest::keyClicks(bar.edFolio, "40");
    // Taken after the typing and just before the command, so the comparison covers the command
    // alone.
    const int before = text.SelectionStart();
    window->Documents().GoToMarkCommand();
    QCOMPARE(text.SelectionStart(), before);
  }

  void whatTheWindowShowsFollowsTheDocument() {
    UiSession session;
    TfrmMain* window = ShowDocument(session, "folios.rtf", Folios(3));
    QCOMPARE(window->windowTitle(), QString::fromUtf8("Varlo – folios"));
    // Fills the boxes first, so that finding them empty after the close shows that closing cleared
    // them.
    window->Texts().reText->Select(MarkOf(window->Core().Document(), MarkFolio, 2, SideVerso).pos + 1, 0);
    QCOMPARE(Boxes(window->Positions()), QStringList({"1", "2V", "0"}));
    window->CloseCommand();
    QCOMPARE(window->windowTitle(), QString("Varlo"));
    QCOMPARE(Boxes(window->Positions()), QStringList({"", "", ""}));

    // A status line left from a search is not kept over a document opened
    // with an empty grid.
    window->Core().Sink().SetStatus("\"CHAT\"  Mots : 1  Occurrences : 2");
    window->Documents().OpenDocument((session.Root() / "folios.rtf").string(), OpenOptions{.warn = true, .show = true});
    QVERIFY(window->Status().text().isEmpty());
  }

  void goToWithNoBoxEditedLeavesTheCaret() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    window->Documents().OpenDocument(Fixture("notes.rtf").string(), OpenOptions{.warn = true, .show = true});
    TextPaneWidget& text = *window->Texts().reText;
    // A real selection, not just a caret: the command must leave both its start and its length
    // alone when no box was edited.
    text.Select(18, 5);
    window->Documents().GoToMarkCommand();
    QCOMPARE(text.SelectionStart(), 18);
    QCOMPARE(text.SelectionLength(), 5);
  }

  void notesAreAppendedPageByPage() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    window->Documents().OpenDocument(Fixture("notes.rtf").string(), OpenOptions{.warn = true, .show = true});
    TextPaneWidget& text = *window->Texts().reText;
    TextPaneWidget& notes = window->NotePane();
    QVERIFY(notes.toPlainText().isEmpty());
    // The first caret move on a page adds that page's notes. Another move on the same page adds
    // nothing, and page 2 adds its own below, where the numbering starts again at 1.
    text.Select(3, 0);
    QCOMPARE(notes.toPlainText(), QString("1) note A1\n2) note A2"));
    text.Select(20, 0);  // the verso, still page 1
    QCOMPARE(notes.toPlainText(), QString("1) note A1\n2) note A2"));
    text.Select(29, 0);  // page 2
    QCOMPARE(window->Documents().CurrentPage(), 2);
    QCOMPARE(notes.toPlainText(), QString("1) note A1\n2) note A2\n1) note B1"));
  }

  void glyphPictureUnderTheCaret() {
    UiSession session;
    TfrmMain* window = ShowDocument(session, "glyph.rtf", kGlyphDocument);
    window->resize(900, 600);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The helper returns a copy, which this reference keeps alive to the end of the test.
    const cMark& glyph = MarkOf(window->Core().Document(), MarkGlyph, 1, SideNone);
    TextPaneWidget& text = *window->Texts().reText;
    GlyphView& area = window->Glyph();

    text.Select(glyph.pos + 1, 0);
    QCOMPARE(window->Positions().edGlyph->text(), QString("1"));
    QCOMPARE(window->Documents().CurrentPicture(), glyph.picture);
    // The block is drawn at one pixel a unit, 40 x 20 = 800.
    QCOMPARE(RedPixels(area.grab().toImage()), 40 * 20);

    // Before the mark's character the glyph is not current, so the picture goes and the area is
    // repainted without it.
    text.Select(glyph.pos, 0);
    QVERIFY(window->Documents().CurrentPicture() == nullptr);
    QCOMPARE(RedPixels(area.grab().toImage()), 0);

    text.Select(glyph.pos + 2, 0);
    window->CloseCommand();
    QVERIFY(window->Documents().CurrentPicture() == nullptr);
    QCOMPARE(RedPixels(area.grab().toImage()), 0);
  }

  void glyphPictureScaledIntoTheArea_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("drawn");
    // The area is 254 x 104 with a margin of 2 on each side, leaving 250 x 100. A picture of 500 x
    // 200 is halved to fit exactly, from (2, 2) to (251, 101), both corners included. One of 100 x
    // 50 fits as it is and is not enlarged.
    QTest::newRow("too large: scaled down") << 500 << 200 << QRect(QPoint(2, 2), QPoint(251, 101));
    QTest::newRow("small enough: unscaled") << 100 << 50 << QRect(QPoint(2, 2), QPoint(101, 51));
  }
  void glyphPictureScaledIntoTheArea() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QRect, drawn);
    UiSession session;
    TfrmMain* window =
        ShowDocument(session, "glyph.rtf", "{\\rtf1\\ansi \\'ad" + RedBlock(width, height).RtfPicture() + "\\par}");
    window->resize(1000, 700);
    GlyphView& area = window->Glyph();
    area.setFixedSize(254, 104);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->Texts().reText->Select(MarkOf(window->Core().Document(), MarkGlyph, 1, SideNone).pos + 1, 0);
    // The layout may apply the fixed size only when events are handled, so the test waits for it
    // before grabbing the image.
    QTRY_COMPARE(area.size(), QSize(254, 104));
    const QImage image = area.grab().toImage();
    // The count gives the size of the block and the corner checks its place: red at both corners
    // and not one pixel beyond them. Either alone would let a shifted or misshapen block pass.
    QCOMPARE(RedPixels(image), drawn.width() * drawn.height());
    const auto red = [&](QPoint at) { return image.pixelColor(at) == QColor(255, 0, 0); };
    QVERIFY(red(drawn.topLeft()));
    QVERIFY(red(drawn.bottomRight()));
    QVERIFY(!red(drawn.topLeft() - QPoint(1, 1)));
    QVERIFY(!red(drawn.bottomRight() + QPoint(1, 1)));
  }

  void pictureOfADocumentClosedBehindTheView() {
    UiSession session;
    TfrmMain* window = ShowDocument(session, "glyph.rtf", kGlyphDocument);
    window->Texts().reText->Select(MarkOf(window->Core().Document(), MarkGlyph, 1, SideNone).pos + 1, 0);
    QVERIFY(window->Documents().CurrentPicture() != nullptr);
    // The core closes the document without going through the window's close command, so the view
    // must neither return nor draw the picture that went with it.
    window->Core().CloseDocument();  // as a corpus run does
    QVERIFY(window->Documents().CurrentPicture() == nullptr);
    QCOMPARE(RedPixels(window->Glyph().grab().toImage()), 0);
  }

  void translationButtonFollowsTheFilesBeside() {
    UiSession session;
    const fs::path folder = session.Root() / "Texts";
    session.Write("Texts/Acte.rtf", "{\\rtf1 Acte\\par}");
    session.Write("Texts/Acte_trad_fr.rtf", "{\\rtf1 Deed\\par}");
    TfrmMain* window = session.OpenWindow();
    window->Documents().OpenDocument((folder / "Acte.rtf").string(), OpenOptions{.warn = true, .show = true});
    // The link works both ways: the source enables the button because of its translation, and the
    // translation because of its source.
    QVERIFY(window->Positions().btnTrad->isEnabled());
    window->CloseCommand();
    window->Documents().OpenDocument((folder / "Acte_trad_fr.rtf").string(), OpenOptions{.warn = true, .show = true});
    QVERIFY(window->Positions().btnTrad->isEnabled());
    window->CloseCommand();
    // With the source gone, the translation is alone in the folder and must not count as its own
    // counterpart.
    fs::remove(folder / "Acte.rtf");
    window->Documents().OpenDocument((folder / "Acte_trad_fr.rtf").string(), OpenOptions{.warn = true, .show = true});
    QVERIFY(!window->Positions().btnTrad->isEnabled());
  }

  void translationPatterns_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("beside");  // a name ending in "/" is a folder
    QTest::addColumn<bool>("found");
    QTest::newRow("exact translation") << "lettre.rtf" << QStringList{"lettre_trad.rtf"} << true;
    QTest::newRow("translation with a suffix") << "lettre.rtf" << QStringList{"lettre_trad_en.rtf"} << true;
    QTest::newRow("other extension") << "lettre.rtf" << QStringList{"lettre_trad.txt"} << false;
    QTest::newRow("case counts") << "lettre.rtf" << QStringList{"Lettre_trad.rtf"} << false;
    QTest::newRow("the source of a translation") << "lettre_trad_en.rtf" << QStringList{"lettre.rtf"} << true;
    QTest::newRow("source missing") << "lettre_trad_en.rtf" << QStringList{"lettre_trad.rtf"} << false;
    // When several names match, the first in name order decides. If it is a folder the answer is
    // no, even though a file that would do comes next; the row below has the two the other way
    // round.
    QTest::newRow("first match a folder")
        << "lettre.rtf" << QStringList{"lettre_trad_a.rtf/", "lettre_trad_b.rtf"} << false;
    QTest::newRow("first match a file") << "lettre.rtf" << QStringList{"lettre_trad_a.rtf", "lettre_trad_b.rtf/"}
                                        << true;
    QTest::newRow("no extension") << "lettre" << QStringList{"lettre_trad_en"} << true;
  }
  void translationPatterns() {
    QFETCH(QString, document);
    QFETCH(QStringList, beside);
    QFETCH(bool, found);
    UiSession session;
    for (const QString& name : beside) {
      if (name.endsWith('/')) {
        // A trailing slash in the row asks for a folder, and is taken off before the folder is
        // made.
        fs::create_directories(session.Root() / name.chopped(1).toStdString());
      } else {
        session.Write(name.toStdString(), "x");
      }
    }
    // The document is written before the search, as the argument is evaluated first. Its content
    // and that of its neighbours is a mere "x", since only the names matter.
    QCOMPARE(HasTranslation(session.Write(document.toStdString(), "x")), found);
  }

  void informationFileNames_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("information");
    QTest::newRow("with extension") << "Acte.rtf"
                                    << "Acte_fra.rtf";
    QTest::newRow("without extension") << "Acte"
                                       << "Acte_fra";
    // The language goes in before the last dot only, so "v2" stays part of the name.
    QTest::newRow("the last dot counts") << "Acte.v2.rtf"
                                         << "Acte.v2_fra.rtf";
  }
  void informationFileNames() {
    QFETCH(QString, document);
    QFETCH(QString, information);
    QCOMPARE(QString::fromStdString(InformationFileName(document.toStdString(), "fra")), information);
  }

  void informationFileBesideOrInInfos() {
    UiSession session;
    const fs::path folder = session.Root() / "Texts";
    session.Write("Texts/Acte.rtf", "{\\rtf1 Acte\\par}");
    session.Write("Texts/infos/Acte_fra.rtf", "In the infos folder");
    TfrmMain* window = session.OpenWindow();
    QString shown;
    // The text is copied out while the dialog is being answered, since the test gets no other hold
    // on it. Accepting it then lets the command return.
    session.ui.onDialog = [&](QDialog& dialog) {
      shown = dialog.findChild<QTextEdit*>("reInfo")->toPlainText();
      return int(QDialog::Accepted);
    };
    // Without a document the command does nothing at all: neither a dialog nor a warning is
    // recorded.
    window->Documents().ShowDocumentInfo();  // no document: nothing
    QVERIFY(session.ui.calls.empty());

    session.ui.files.push_back(QString::fromStdString((folder / "Acte.rtf").string()));
    window->Toolbar().btnOpen->click();
    window->Positions().btnInfo->click();
    QCOMPARE(shown, QString("In the infos folder"));
    // Both files now exist, and the one beside the document wins over the one in infos.
    session.Write("Texts/Acte_fra.rtf", "Beside the document");
    window->Menus().mnuInfo->trigger();
    QCOMPARE(shown, QString("Beside the document"));
    QVERIFY(session.ui.Texts(Kind::Warning).isEmpty());

    fs::remove(folder / "Acte_fra.rtf");
    fs::remove(folder / "infos" / "Acte_fra.rtf");
    window->Documents().ShowDocumentInfo();
    // The warning gives the bare file name, as two folders were searched. The dialog count stays
    // at two, one for each time a file was found, so no empty dialog came with the warning.
    QCOMPARE(session.ui.Texts(Kind::Warning), QStringList({"Fichier non trouvé :\nActe_fra.rtf"}));
    QCOMPARE(session.ui.Texts(Kind::Dialog).size(), 2);
  }
};

}  // namespace varlo::test

QTEST_MAIN(varlo::test::DocumentViewTest)
#include "document_view_test.moc"
