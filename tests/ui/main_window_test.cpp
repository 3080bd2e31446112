// The main window's shell: its menus, toolbar and panels at start, the
// editing commands' enabling, copy, the splitter and size checks, About and
// Help, the settings read at start and written by the last window.
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSplitterHandle>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

#include "base/parallel_tasks.h"
#include "search/target_order.h"
#include "ui/commands/target_commands.h"
#include "ui/forms/main_toolbar.h"
#include "ui/forms/position_bar.h"
#include "ui/forms/text_area.h"
#include "ui/platform/ui_fonts.h"
#include "ui/widgets/glyph_view.h"
#include "ui/widgets/target_grid.h"
#include "ui/widgets/target_splitter.h"
#include "ui/widgets/text_pane_widget.h"
#include "ui_session.h"

namespace varlo::test {
namespace {

using Kind = ScriptedUiServices::Kind;

// "caption [shortcut] on|off" per item, "-" for a separator, one per line.
QString Describe(const QMenu& menu) {
  // Expected texts in the tests are compared with this output, so the ampersand that marks a
  // mnemonic stays in. An item named "&Ouvrir" with Ctrl+O that can be used gives "&Ouvrir
  // [Ctrl+O] on". A separator gives just "-", with no state.
  QStringList items;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      items << "-";
      continue;
    }
    QString item = action->text();
    // QKeySequence::toString gives the portable form by default, so "Ctrl+O" reads the same
    // whatever the locale of the machine.
    if (!action->shortcut().isEmpty()) item += " [" + action->shortcut().toString() + "]";
    items << item + (action->isEnabled() ? " on" : " off");
  }
  return items.join('\n');
}

// Drags the splitter beside the target panel so that the panel would be
// `width` pixels wide.
void DragTargetSplitter(TargetSplitter& splitter, int width) {
  // Handle 0 of a QSplitter is a hidden one at the left edge. Handle 1 is the bar between the
  // first and second widgets.
  QSplitterHandle* handle = splitter.handle(1);
  const QPoint grab(2, 20);
  QMouseEvent press(QEvent::MouseButtonPress, grab, handle->mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &press);
  // Qt's handle remembers where in its width it was pressed and subtracts that from later
  // positions. Adding the grab offset cancels it: a width of 480 puts the pointer at 482 in the
  // splitter, and 482 - 2 is 480 again.
  const QPoint to(width + grab.x(), 20);
  // A move has no button of its own, so the first button argument is NoButton. The left button
  // must still be among those held, or the handle takes the move for plain hovering.
  QMouseEvent move(QEvent::MouseMove, handle->mapFrom(&splitter, to), splitter.mapToGlobal(to), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &move);
  // The local position is mapped again because the handle may have moved since the press.
  QMouseEvent release(QEvent::MouseButtonRelease, handle->mapFrom(&splitter, to), splitter.mapToGlobal(to),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &release);
}

// `count` targets, as a search leaves them.
void GiveTargets(TfrmMain& window, int count) {
  // The targets get the names A, B, C and so on, one start each, so a count of 3 gives three
  // distinct rows. Counts above 26 would run past Z into other characters. The grid is filled by
  // the separate ShowSearchTargets call, made after the list is changed.
  window.Core().ChangeTargets([count](cTargetList& targets) {
    for (int i = 0; i < count; ++i) {
      bool created = false;
      targets.FindOrAdd({}, std::string(1, char('A' + i)), created).starts.emplace_back();
    }
  });
  window.Targets().ShowSearchTargets(SortKeyUp);
}

}  // namespace

// Qt Test runs each private slot as a test, apart from initTestCase, which runs once before them,
// and the slots ending in _data, which fill the rows for the test of the same name. Window tests
// each build their own UiSession, so settings files, scripted answers and open windows don't carry
// over. The current folder belongs to the whole process, so tests that change it must put it back.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Configuration paths are turned away from the user's own before any window opens, so that a
    // developer's real settings neither influence the tests nor get touched by them.
    QStandardPaths::setTestModeEnabled(true);
    qputenv("XDG_CONFIG_HOME", QDir::temp().filePath("varlo-ui-test-config").toUtf8());
    InstallFonts();
  }

  // Each row holds a menu's object name, its title and the text Describe must return for a window
  // that has no document yet. A change to a caption, shortcut, order or starting state needs the
  // same change here.
  void mainMenus_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("items");
    QTest::newRow("file") << "mnuFile"
                          << "&Fichier"
                          << "&Ouvrir [Ctrl+O] on\n&Fermer on\n&Informations [Ctrl+I] off\n-\n&Quitter on";
    QTest::newRow("edit") << "mnuEdit"
                          << "&Edition"
                          << "Cou&per [Ctrl+X] off\n&Copier [Ctrl+C] off\nSupprimer [Del] off\n"
                             "Sélectionner &tout [Ctrl+A] off\n-\n&Rechercher [Ctrl+F] off\n"
                             "Liste de &mots [Ctrl+W] off\n-\n&Aller à la marque [Ctrl+M] off";
    QTest::newRow("targets") << "mnuTargets"
                             << "Ci&bles"
                             << "Trier par &texte off\nTrier par nom&bre off\nTrier par doc + texte off\n"
                                "Trier par doc + nombre off\n-\n&Monter [F3] off\n&Descendre [F4] off\n-\n"
                                "&Début [F5] off\n&Précédente [F6] off\n&Suivante [F7] off\n&Fin [F8] off\n-\n"
                                "&Enregister off\nE&xporter… off\n-\n&Dispersion off";
    QTest::newRow("thesaurus") << "mnuThesaurus"
                               << "&Thesaurus"
                               << "&Nouveau on\n&Ouvrir on\n&Modifier off\n-\n&Enregistrer off\n"
                                  "Enregistrer &sous off\n-\n&Fermer off";
    QTest::newRow("corpus") << "mnuCorpus"
                            << "&Corpus"
                            << "&Nouveau on\n&Ouvrir on\n&Modifier off\n-\n&Enregistrer off\n"
                               "Enregistrer &sous off\n-\n&Fermer off";
    QTest::newRow("options") << "mnuOptions"
                             << "&Options"
                             << "&Langue on\n&Règles on\n-\n&Aide on\nA &propos on";
    // The pop-up repeats commands of the Edit menu but shows no shortcuts. Both copies can be
    // enabled together, and Qt treats a key sequence shared by two enabled actions of a window as
    // ambiguous and triggers neither.
    QTest::newRow("grid pop-up") << "popGrid"
                                 << ""
                                 << "Cou&per off\n&Copier off\nSupprimer off\nSélectionner &tout off\n-\n"
                                    "Trier par &texte off\nTrier par nom&bre off\nTrier par doc + texte off\n"
                                    "Trier par doc + nombre off\n-\nOuvrir dans la fenêtre off\n"
                                    "Ouvrir dans une autre fenêtre off\n-\nE&xporter… off\nDispersion off";
    QTest::newRow("text pop-up") << "popText"
                                 << ""
                                 << "&Copier off\nCi&ble on";
  }
  void mainMenus() {
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QString, items);
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    const auto* found = window->findChild<QMenu*>(menu);
    // A failed check returns from the test function, so the pointer is not used when no menu has
    // that name.
    QVERIFY2(found != nullptr, qPrintable(menu));
    QCOMPARE(found->title(), title);
    QCOMPARE(Describe(*found), items);
  }

  void menuBarHoldsTheSixMenusInOrder() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    QStringList names;
    // Object names are compared rather than titles, because titles change with the language file.
    // The two pop-ups are not part of the bar.
    for (const QAction* action : window->menuBar()->actions()) names << action->menu()->objectName();
    QCOMPARE(names, QStringList({"mnuFile", "mnuEdit", "mnuTargets", "mnuThesaurus", "mnuCorpus", "mnuOptions"}));
  }

  void toolbarButtonsInOrder() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    // Each entry is the object name, the tool tip and the state. With no document, opening and
    // help are the commands that can be used.
    const QStringList expected = {"btnOpen Ouvrir un document on",
                                  "btnClose Fermer un document off",
                                  "btnFind Recherche off",
                                  "btnWord Liste des mots off",
                                  "btnSaveTarget Enregistrer le résultat off",
                                  "btnUp Ligne précédente off",
                                  "btnDown Ligne suivante off",
                                  "btnFirst Première cible off",
                                  "btnPrevious Cible précédente off",
                                  "btnNext Cible suivante off",
                                  "btnLast Derniére cible off",
                                  "btnOpenHere Ouvrir dans la fenêtre off",
                                  "btnOpenElsewhere Ouvrir dans une autre fenêtre off",
                                  "btnHelp Aide on"};
    QStringList buttons;
    // findChildren lists direct children in the order they are held by their parent, so this pins
    // that order and not the positions on screen. Buttons nested deeper, or named without the
    // "btn" prefix, are left out.
    for (const QToolButton* button : window->Toolbar().findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
      if (button->objectName().startsWith("btn")) {
        QVERIFY(!button->icon().isNull());
        buttons << button->objectName() + " " + button->toolTip() + (button->isEnabled() ? " on" : " off");
      }
    }
    QCOMPARE(buttons, expected);
    QCOMPARE(window->Toolbar().objectName(), QString("pnlTop"));
  }

  void panelsAtStart() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    QCOMPARE(window->objectName(), QString("frmMain"));
    for (const char* name : {"pnlPosition", "edPage", "edFolio", "edGlyph", "btnGoTo", "btnInfo", "pnlText",
                             "pnlMainBack", "pnlMainTop", "reText", "reNote", "pbGlyph", "grdTarget", "splGrid",
                             "splFootnote", "splPicture", "splTrad", "splTrad2", "lblStatus"}) {
      QVERIFY2(window->findChild<QWidget*>(name) != nullptr, name);
    }
    TextArea& texts = window->Texts();
    QVERIFY(!texts.pnlTrad->isVisible());
    // A widget inside a hidden panel is never visible, so isVisible would prove nothing about the
    // second panel. isVisibleTo asks whether it would show if pnlTrad did, and so checks that it
    // is hidden in its own right.
    QVERIFY(!texts.pnlTrad2->isVisibleTo(texts.pnlTrad));
    QVERIFY(!texts.handle(1)->isVisible());
    QVERIFY(!texts.btnCloseMain->isEnabled());
    for (const QLabel* label : {texts.lblMain, texts.lblTrad, texts.lblTrad2, &window->Status()}) {
      QVERIFY(label->text().isEmpty());
    }
    PositionBar& bar = window->Positions();
    for (const QToolButton* button : {bar.btnGoTo, bar.btnInfo, bar.btnTrad, bar.btnSwap, bar.btnHV}) {
      QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    }
    QCOMPARE(bar.btnTrad->text(), QString("T"));
    QCOMPARE(bar.btnTrad->toolTip(), QString("Charger la traduction"));
    QCOMPARE(bar.btnHV->toolTip(), QString("Sens des fenêtres"));
    QCOMPARE(bar.edFolio->maxLength(), 4);
    // pixelSize returns -1 for a font whose size was set in points, so this also checks that the
    // size was given in pixels.
    QCOMPARE(texts.reText->font().pixelSize(), 13);
    QVERIFY(texts.reText->isReadOnly());

    QTableView& grid = window->Grid();
    QCOMPARE(grid.model()->columnCount(), 3);
    QCOMPARE(grid.columnWidth(0), 38);
    QCOMPARE(grid.columnWidth(1), 150);
    QCOMPARE(grid.columnWidth(2), 137);
    QCOMPARE(grid.verticalHeader()->defaultSectionSize(), 17);
    // targetWidthCheck and draggingTheTargetSplitter use the same 525 as the maximum. If this
    // number changes, their expected values must follow.
    QCOMPARE(window->MaxTargetWidth(), 525);
  }

  void copyFollowsTheMainPaneSelection() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    // A widget has the keyboard focus only while its window is active, so the focus checks below
    // would fail if the window had not been activated first.
    QVERIFY(QTest::qWaitForWindowActive(window));
    TextPaneWidget& text = *window->Texts().reText;
    text.SetPlainText("abc\ndef");
    text.setFocus();
    // Focus may arrive after setFocus returns, so this polls while the event loop runs.
    QTRY_VERIFY(text.hasFocus());
    const MainMenus& menus = window->Menus();
    QVERIFY(!menus.mnuCopy->isEnabled());
    QVERIFY(!menus.mnuTextCopy->isEnabled());

    text.Select(5, 1);
    QVERIFY(menus.mnuCopy->isEnabled());
    QVERIFY(menus.mnuTextCopy->isEnabled());
    // The main pane is read-only, as panelsAtStart checks, and these three stay off even with text
    // selected. They turn on when the target grid has the focus and a selected row, which
    // gridFocusEnablesTheTargetCommands shows.
    QVERIFY(!menus.mnuCut->isEnabled());
    QVERIFY(!menus.mnuDelete->isEnabled());
    QVERIFY(!menus.mnuSelectAll->isEnabled());

    text.Select(2, 4);  // c, the line feed, d
    menus.mnuCopy->trigger();
    // The clipboard must hold a plain line feed between the two lines. QTextCursor::selectedText
    // would put the Unicode paragraph separator there instead.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("c\nd"));
  }

  void gridFocusEnablesTheTargetCommands() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    TextPaneWidget& text = *window->Texts().reText;
    text.SetPlainText("abc");
    // Text is selected before the grid takes the focus, so that the checks after it mean
    // something: Copy must be off although the text pane still has a selection.
    text.Select(0, 2);
    const MainMenus& menus = window->Menus();
    // The list pairs the Edit menu's four commands with their copies in the grid's pop-up, since
    // both sets must switch together while the grid has the focus.
    const QList<QAction*> targetItems = {menus.mnuCut,        menus.mnuCopy,         menus.mnuDelete,
                                         menus.mnuSelectAll,  menus.mnuGridCut,      menus.mnuGridCopy,
                                         menus.mnuGridDelete, menus.mnuGridSelectAll};

    QTableView& grid = window->Grid();
    grid.setFocus();
    QTRY_VERIFY(grid.hasFocus());
    for (const QAction* item : targetItems) QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    QVERIFY(!menus.mnuTextCopy->isEnabled());

    GiveTargets(*window, 3);
    grid.selectRow(1);
    // selectRow changes the selection in code and sends no mouse event. The release stands for the
    // end of a user's click, and the commands are read after it. The key release further down does
    // the same for a selection cleared from the keyboard.
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    for (const QAction* item : targetItems) QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
    QVERIFY(!menus.mnuTextCopy->isEnabled());

    grid.clearSelection();
    QTest::keyRelease(&grid, Qt::Key_Up);
    for (const QAction* item : targetItems) QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));

    // Showing the targets put the caret back at the start of the text.
    text.Select(0, 2);
    text.setFocus();
    QTRY_VERIFY(text.hasFocus());
    // With the focus back in the text, the shared Copy of the Edit menu serves the text selection,
    // while the pop-up's own Copy stays off because the grid has nothing selected.
    QVERIFY(menus.mnuCopy->isEnabled());
    QVERIFY(!menus.mnuGridCopy->isEnabled());
  }

  void clickInAnyPaneFocusesTheMainPane() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    TextArea& texts = window->Texts();
    // The translation panel is hidden at start and must be shown before it can take a click.
    texts.pnlTrad->show();
    texts.reTrad->SetPlainText("translation");
    // Scrolling text widgets get their mouse events through the viewport, so the click is sent
    // there and not to the pane itself.
    QTest::mouseClick(texts.reTrad->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(texts.reText->hasFocus());
  }

  void positionBarAndGlyphStayWhole_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("wideGrid");
    // 600 by 420 is the least size the window accepts, as windowNeverSmallerThan600By420 checks.
    // The wide grid rows leave the least room beside the target panel.
    QTest::newRow("smallest window") << QSize(600, 420) << false;
    QTest::newRow("smallest window, wide grid") << QSize(600, 420) << true;
    QTest::newRow("default size, wide grid") << QSize(830, 605) << true;
  }
  void positionBarAndGlyphStayWhole() {
    QFETCH(QSize, size);
    QFETCH(bool, wideGrid);
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    window->resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The maximum is asked for after the resize, so it is the one that holds for the window's size
    // in this row.
    if (wideGrid) window->Body().SetTargetWidth(window->MaxTargetWidth());
    // Layouts post their updates as events. Handling them here lets the geometry settle before it
    // is measured.
    QCoreApplication::processEvents();
    PositionBar& bar = window->Positions();
    const std::pair<const char*, QWidget*> boxes[] = {
        {"lblPage", bar.edPage}, {"lblFolio", bar.edFolio}, {"lblGlyph", bar.edGlyph}};
    for (const auto& [name, box] : boxes) {
      const auto* label = bar.findChild<QLabel*>(name);
      // A label narrower than its size hint would cut its caption. The next check catches the
      // other way of running out of room, a label pushed over its own box.
      QVERIFY2(label->width() >= label->sizeHint().width(), name);
      QVERIFY2(!label->geometry().intersects(box->geometry()), name);
    }
    for (const QWidget* button : {bar.btnGoTo, bar.btnInfo, bar.btnTrad, bar.btnSwap, bar.btnHV}) {
      // QRect::right is left + width - 1. In a bar 400 pixels wide a button that ends on the last
      // pixel has a right edge of 399, so the strict comparison accepts it and refuses 400.
      QVERIFY2(button->geometry().right() < bar.width(), qPrintable(button->objectName()));
      QVERIFY2(button->width() >= button->minimumSizeHint().width(), qPrintable(button->objectName()));
    }
    QVERIFY(window->Glyph().width() >= 40);
    QVERIFY(window->Glyph().height() >= 40);
  }

  void targetWidthCheck_data() {
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("accepted");  // -1 refused
    // With a maximum of 525, a request for 480 is 45 short and snaps up to it, while 475 is
    // exactly 50 short and stays as it is. 530 is refused and not cut down to 525. At the low end
    // 2 is accepted and 1 is refused.
    QTest::newRow("snaps within 50 of the maximum") << 480 << 525;
    QTest::newRow("at the maximum") << 525 << 525;
    QTest::newRow("beyond the maximum") << 530 << -1;
    QTest::newRow("just outside the snap") << 475 << 475;
    QTest::newRow("narrow") << 2 << 2;
    QTest::newRow("the splitter's minimum") << 1 << -1;
    QTest::newRow("negative") << -20 << -1;
  }
  void targetWidthCheck() {
    QFETCH(int, requested);
    QFETCH(int, accepted);
    const std::optional<int> width = CheckTargetWidth(requested, 525);
    // A refusal is an empty optional, shown here as -1. That can't be mistaken for a result, since
    // no row expects -1 as an accepted width.
    QCOMPARE(width.value_or(-1), accepted);
  }

  void draggingTheTargetSplitter() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    // The window is made wide enough for the target panel to reach 525 beside the text.
    window->resize(1000, 600);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    TargetSplitter& splitter = window->Body();
    QCOMPARE(splitter.TargetWidth(), 235);
    DragTargetSplitter(splitter, 480);
    QCOMPARE(splitter.TargetWidth(), 525);
    // The panel is brought to 300 before the refused drags. Starting from 525, a drag to 530 that
    // was cut down to the maximum would look the same as one that was refused.
    DragTargetSplitter(splitter, 300);
    QCOMPARE(splitter.TargetWidth(), 300);
    DragTargetSplitter(splitter, 530);
    QCOMPARE(splitter.TargetWidth(), 300);
    DragTargetSplitter(splitter, 1);
    QCOMPARE(splitter.TargetWidth(), 300);
  }

  void windowNeverSmallerThan600By420() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    // Without settings a window starts maximized, so it is put back to its normal state before its
    // size is set.
    window->setWindowState(Qt::WindowNoState);
    window->resize(300, 200);
    QCOMPARE(window->width(), 600);
    QCOMPARE(window->height(), 420);
    // A larger size must be taken as given, which shows that 600 by 420 is a lower limit and not a
    // fixed size.
    window->resize(700, 500);
    QCOMPARE(window->size(), QSize(700, 500));
  }

  void quitClosesOnlyItsWindow() {
    UiSession session;
    TfrmMain* first = session.OpenWindow();
    TfrmMain* second = session.OpenWindow();
    // The QPointer turns null if the first window is deleted, which a plain pointer could not
    // tell.
    QPointer<TfrmMain> firstWatched(first);
    second->Menus().mnuExit->trigger();
    // The closed window may leave the list only once the event loop runs, so the size is polled.
    QTRY_COMPARE(session.desktop.mainWindows->size(), size_t{1});
    QVERIFY(!firstWatched.isNull());
    QCOMPARE(session.desktop.mainWindows->front(), first);
  }

  void aboutComesFromTheCurrentFolderFirst() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    QTemporaryDir current;
    WriteFile(current.filePath("Varlo_About.txt"), "Here\r\n");
    // Files hold one byte per character, and \xe9 is é in Windows 1252. The second file has its
    // own wording, so the text shown tells which of the two was read.
    WriteFile(session.InFolder("Varlo_About.txt"), "Beside the program \xe9t\xe9\r\n");
    QString shown;
    // The handler gets the dialog in place of a user and must read the text while the dialog still
    // exists. The value it returns is the dialog's result.
    session.ui.onDialog = [&](QDialog& dialog) {
      shown = dialog.findChild<QTextEdit*>("reInfo")->toPlainText();
      return int(QDialog::Accepted);
    };
    const QString before = QDir::currentPath();
    QDir::setCurrent(current.path());
    window->ShowAbout();
    QCOMPARE(shown, QString("Here\n"));
    // The parent of the session's folder is a current folder without an About file, so the search
    // has to go on to the one beside the program.
    QDir::setCurrent(session.folder.path() + "/..");
    window->ShowAbout();
    // The folder is restored before the next comparison, because a failing one would return and
    // leave the changed folder to later tests.
    QDir::setCurrent(before);
    QCOMPARE(shown, QString("Beside the program été\n"));
    QCOMPARE(session.ui.Texts(Kind::Dialog), QStringList({"frmInfo", "frmInfo"}));
    QVERIFY(session.ui.Texts(Kind::Warning).isEmpty());
  }

  void aboutWithoutItsFile() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    QTemporaryDir empty;
    const QString before = QDir::currentPath();
    // An empty current folder, with no file written in the session's folder either, leaves both
    // places of the search without a result. The warning then gives the bare file name, whereas
    // the one for Help gives the full path.
    QDir::setCurrent(empty.path());
    window->Menus().mnuAbout->trigger();
    QDir::setCurrent(before);
    QCOMPARE(session.ui.Texts(Kind::Warning), QStringList({"Fichier non trouvé :\nVarlo_About.txt"}));
    QVERIFY(session.ui.Texts(Kind::Dialog).isEmpty());
  }

  void helpWithoutItsFile() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    window->Toolbar().btnHelp->click();
    QCOMPARE(session.ui.Texts(Kind::Warning),
             QStringList({"Fichier non trouvé :\n" + session.InFolder("Varlo_Help.htm")}));
    // Nothing may be handed to the desktop when the file is missing.
    QVERIFY(session.ui.Texts(Kind::Desktop).isEmpty());
  }

  void helpOpensWithTheDesktop() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    WriteFile(session.InFolder("Varlo_Help.htm"), "<html></html>");
    window->Menus().mnuHelp->trigger();
    QCOMPARE(session.ui.Texts(Kind::Desktop), QStringList({session.InFolder("Varlo_Help.htm")}));
    QVERIFY(session.ui.Texts(Kind::Warning).isEmpty());

    // The file is still there, so ShowHelp gets past that check and fails at the opening itself,
    // which has its own message.
    session.ui.desktopOpens = false;
    window->ShowHelp();
    QCOMPARE(session.ui.Texts(Kind::Warning), QStringList({"Application non trouvé"}));
  }

  void defaultsWithoutSettings() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->isMaximized());
    const WindowSettings now = window->CurrentWindowSettings();
    QCOMPARE(now.state, kWindowMaximized);
    QCOMPARE(now.gridSplitter, 235);
    QCOMPARE(now.footnoteSplitter, 60);
    QCOMPARE(now.pictureSplitter, 300);
    // The request is compared with what ThreadsFor gives for 0, the case without a Threads
    // setting, and not with a fixed number.
    QCOMPARE(window->Core().Request().threads, ThreadsFor(0));
  }

  void settingsRoundTrip() {
    UiSession session;
    // Keep is not a key these tests use elsewhere. It is there to show that rewriting the file
    // preserves lines that it does not update.
    WriteFile(session.SettingsPath(),
              "[Varlo]\r\nRules=Varlo_nac.rul\r\nKeep=this\r\nThreads=3\r\n[Window]\r\nState=0\r\nTop=40\r\nLeft=30\r\n"
              "Height=560\r\nWidth=940\r\nGridSplitter=310\r\nFootnoteSplitter=120\r\nPictureSplitter=250\r\n");
    TfrmMain* window = session.OpenWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!window->isMaximized());
    QCOMPARE(window->size(), QSize(940, 560));
    // Left is x and Top is y, so Top=40 and Left=30 make the point (30, 40).
    QCOMPARE(window->pos(), QPoint(30, 40));
    const WindowSettings read = window->CurrentWindowSettings();
    QCOMPARE(read.gridSplitter, 310);
    QCOMPARE(read.footnoteSplitter, 120);
    QCOMPARE(read.pictureSplitter, 250);
    QCOMPARE(window->Core().Request().threads, 3);

    // The size is changed between reading and writing, so that Height=600 and Width=1000 in the
    // file can come only from the window and not from the text read at start.
    window->resize(1000, 600);
    QVERIFY(CloseAndWait(window));
    const std::string written = ReadFile(session.SettingsPath());
    // Each line is searched for by itself, so the order in the file is left open.
    // TranslationSplitter was not in the file read at start and is added by the writing. Just its
    // presence is checked, not its value.
    for (const char* line :
         {"Keep=this\r\n", "Threads=3\r\n", "State=0\r\n", "Top=40\r\n", "Left=30\r\n", "Height=600\r\n", "Width=1000\r\n",
          "GridSplitter=310\r\n", "FootnoteSplitter=120\r\n", "PictureSplitter=250\r\n", "TranslationSplitter="}) {
      QVERIFY2(written.find(line) != std::string::npos, line);
    }
  }

  void onlyTheLastWindowWritesTheSettings() {
    UiSession session;
    // The spy must exist before the windows close, because it records only signals sent after it
    // was made.
    QSignalSpy ended(&session.start, &TfrmStart::closed);
    TfrmMain* first = session.OpenWindow();
    TfrmMain* second = session.OpenWindow();
    QCOMPARE(session.desktop.mainWindows->size(), size_t{2});
    second->setWindowState(Qt::WindowNoState);
    second->resize(777, 555);

    QVERIFY(CloseAndWait(first));
    // Closing the first of two windows must leave no trace: no settings file, no closed signal,
    // and a window list that still holds a value.
    QVERIFY(!QFile::exists(session.SettingsPath()));
    QVERIFY(ended.isEmpty());
    QVERIFY(session.desktop.mainWindows.has_value());

    QVERIFY(CloseAndWait(second));
    const std::string written = ReadFile(session.SettingsPath());
    QVERIFY(written.find("Width=777\r\n") != std::string::npos);
    QVERIFY(written.find("Height=555\r\n") != std::string::npos);
    QCOMPARE(ended.size(), 1);
    // The list is an optional. After the last window it is empty as an optional, which differs
    // from holding a list of no windows.
    QVERIFY(!session.desktop.mainWindows.has_value());
  }

  void laterWindowsSkipTheSettings() {
    UiSession session;
    WriteFile(session.SettingsPath(), "[Window]\r\nState=0\r\nWidth=900\r\nHeight=500\r\n");
    TfrmMain* first = session.OpenWindow();
    // The file is changed between the two openings. If the second window read it, it would come up
    // at 700 by 450.
    WriteFile(session.SettingsPath(), "[Window]\r\nState=0\r\nWidth=700\r\nHeight=450\r\n");
    TfrmMain* second = session.OpenWindow();
    QCOMPARE(first->size(), QSize(900, 500));
    QVERIFY(second->size() != QSize(700, 450));
  }

  void settingsThatCannotBeWrittenAreReported() {
    UiSession session;
    // The folder "missing" is never made, so the file can't be created there. The end of the
    // message must name the path, while its beginning is left open.
    session.process.settingsFile = session.InFolder("missing/Varlo.ini").toStdString();
    TfrmMain* window = session.OpenWindow();
    QVERIFY(CloseAndWait(window));
    const QStringList errors = session.ui.Texts(Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].endsWith(session.InFolder("missing/Varlo.ini")));
  }

  void rulesLoadedAtStartAndFreedAtTheEnd() {
    UiSession session;
    WriteFile(session.InFolder("mine.rul"), "[Markers]\r\nPage=0x40\r\n");
    WriteFile(session.SettingsPath(), "[Varlo]\r\nRules=mine.rul\r\n");
    TfrmMain* window = session.OpenWindow();
    QCOMPARE(int(session.process.rules.markers.page), 0x40);
    QVERIFY(CloseAndWait(window));
    // Closing the last window puts the markers back to those of a default MarkerChars. The casts
    // to int make a failure print numbers.
    QCOMPARE(int(session.process.rules.markers.page), int(MarkerChars{}.page));
  }

  void languageOfTheSettingsAtStart() {
    UiSession session;
    // A component's line gives the form, the component, the caption and the tip, so mnuOpen gets
    // the text "&Open" and the tip "Open a document". The line with the equals sign translates a
    // message, and its \xe9 has to match the é of the French original. mnuClose has no line and
    // keeps its French caption.
    WriteFile(session.InFolder("eng.lng"),
              "; English\r\nVarlo:eng:English\r\n\"Fichier non trouv\xe9 :\"=\"File not found:\"\r\n"
              "frmMain:mnuFile:\"&File\":\"\"\r\nfrmMain:mnuOpen:\"&Open\":\"Open a document\"\r\n"
              "frmMain:btnOpen:\"\":\"Open\"\r\nfrmMain:lblPage:\"Pg\":\"\"\r\n"
              "frmMain:mnuTextTarget:\"&Target\":\"\"\r\n");
    WriteFile(session.SettingsPath(), "[Varlo]\r\nLanguage=eng.lng\r\n");
    TfrmMain* window = session.OpenWindow();
    const MainMenus& menus = window->Menus();
    QCOMPARE(session.process.language.LanguageCode(), std::string("eng"));
    QCOMPARE(menus.mnuFile->title(), QString("&File"));
    QCOMPARE(menus.mnuOpen->text(), QString("&Open"));
    QCOMPARE(menus.mnuOpen->toolTip(), QString("Open a document"));
    QCOMPARE(menus.mnuTextTarget->text(), QString("&Target"));
    QCOMPARE(menus.mnuClose->text(), QString("&Fermer"));
    QCOMPARE(window->Toolbar().btnOpen->toolTip(), QString("Open"));
    // An empty caption in the language file must leave the button without text, as it shows an
    // icon.
    QVERIFY(window->Toolbar().btnOpen->text().isEmpty());
    QCOMPARE(window->findChild<QLabel*>("lblPage")->text(), QString("Pg"));

    QTemporaryDir empty;
    const QString before = QDir::currentPath();
    QDir::setCurrent(empty.path());
    window->ShowAbout();
    QDir::setCurrent(before);
    // The message is translated before the file name is added, so the entry needs only the part up
    // to the colon.
    QCOMPARE(session.ui.Texts(Kind::Warning), QStringList({"File not found:\nVarlo_About.txt"}));
  }

  void toolbarBackgroundWritesTheLabelFile() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    window->resize(1000, 600);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTemporaryDir current;
    const QString before = QDir::currentPath();
    QDir::setCurrent(current.path());
    // The click lands 5 pixels from the right end of the bar, where it must hit the background and
    // not a button. The window was widened to 1000 to leave room there. The file goes to the
    // current folder, which is why that is set just before the click.
    QTest::mouseClick(&window->Toolbar(), Qt::LeftButton, {}, QPoint(window->Toolbar().width() - 5, 5));
    QDir::setCurrent(before);
    const std::string label = ReadFile(current.filePath("label.txt"));
    QVERIFY2(label.starts_with("\r\nfrmMain:mnuMain:\"\":\"\"\r\nfrmMain:mnuFile:\"&Fichier\":\"\"\r\n"
                               "frmMain:mnuOpen:\"&Ouvrir\":\"\"\r\n"),
             label.c_str());
    QVERIFY(label.ends_with("\r\n\r\n"));
    // The leading line break ties each piece to the start of a line, so it can't match in the
    // middle of another entry. The pieces of two lines also check that the second follows the
    // first directly.
    for (const char* line :
         {"\r\nfrmMain:popGrid:\"\":\"\"\r\nfrmMain:mnuGridCut:\"Cou&per\":\"\"\r\n",
          "\r\nfrmMain:frmMain:\"Varlo\":\"\"\r\n", "\r\nfrmMain:btnOpen:\"\":\"Ouvrir un document\"\r\n",
          "\r\nfrmMain:lblGlyph:\"Glyphe\":\"\"\r\n", "\r\nfrmMain:btnTrad:\"T\":\"Charger la traduction\"\r\n"}) {
      QVERIFY2(label.find(line) != std::string::npos, line);
    }
    // The shared dialogs follow the main window, in their order.
    std::vector<std::size_t> forms;
    for (const char* line :
         {"\r\nfrmFind:frmFind:\"Recherche\":\"\"\r\n", "\r\nfrmFind:btnAdd:\"&Ajouter\":\"\"\r\n",
          "\r\nfrmWord:frmWord:", "\r\nfrmCorpus:frmCorpus:\"Corpus\":\"\"\r\n",
          "\r\nfrmCorpus:btnAdd:\"&Ajouter\":\"\"\r\nfrmCorpus:btnDel:",
          "\r\nfrmThesaurus:frmThesaurus:\"Thesaurus\":\"\"\r\n",
          "\r\nfrmThesaurus:edWord:\"\":\"\"\r\nfrmThesaurus:lstWord:",
          "\r\nfrmThesaurus:btnRepl:\"&Remplacer\":\"\"\r\nfrmThesaurus:btnDel:", "\r\nfrmResult:frmResult:",
          "\r\nfrmAddStr:frmAddStr:\"Ajouter une cha\xeene\":\"\"\r\n", "\r\nfrmGenoa:frmGenoa:\"Genor\":\"\"\r\n",
          "\r\nfrmExport:frmExport:\"Exporter\":\"\"\r\nfrmExport:rgFormat:"}) {
      // The position is kept for the order check below. A missing piece gives npos and ends the
      // test here, before it could pass as a very large position.
      forms.push_back(label.find(line));
      QVERIFY2(forms.back() != std::string::npos, line);
    }
    QVERIFY(label.find("\r\nfrmMain:btnTrad:") < forms.front());
    QVERIFY(std::is_sorted(forms.begin(), forms.end()));
    // Qt gives names starting with "qt_" to widgets it makes itself, and these must not be offered
    // for translation. The next check rules out entries for components without a name.
    QVERIFY(label.find("qt_") == std::string::npos);
    QVERIFY(label.find("frmMain::") == std::string::npos);
  }

  void filtersNamedOnTheCommandLine() {
    UiSession session;
    WriteFile(session.InFolder("Varlo_nac.rul"),
              "[Filters]\r\nNOM:Noms propres=^DU,^LE\r\nPRENOM:Pr\xe9noms=JEAN$\r\nnom:petit=X\r\n");
    // The list is split at colons and its order is kept, so PRENOM comes before NOM although the
    // file has them the other way round. ABSENT matches nothing and is passed over, and the
    // lower-case "nom" is not taken for NOM.
    session.process.startup.filterList = "PRENOM:ABSENT:NOM";
    TfrmMain* window = session.OpenWindow();
    const SearchRequest& request = window->Core().Request();
    QCOMPARE(request.filterNames, std::string("PRENOM:Pr\xe9noms, NOM:Noms propres"));
    // JEAN$ gives one filter, and ^DU,^LE is split at the comma into two, which makes three. The
    // anchor sign is taken off the pattern and kept apart: "JEAN$" leaves "JEAN", and "^DU" gives
    // AnchorStart.
    QCOMPARE(request.filters.size(), size_t{3});
    QCOMPARE(request.filters[0].pattern, std::string("JEAN"));
    QCOMPARE(request.filters[1].anchor, AnchorStart);
    QVERIFY(session.process.startup.filterList.empty());
  }

  void rulesFromTheCommandLineWin() {
    UiSession session;
    WriteFile(session.InFolder("mine.rul"), "[Markers]\r\nPage=0x40\r\n");
    WriteFile(session.InFolder("other.rul"), "[Markers]\r\nPage=0x41\r\n");
    WriteFile(session.SettingsPath(), "[Varlo]\r\nRules=mine.rul\r\n");
    // Both rules files exist and differ in the page marker, so 0x41 can come only from the one
    // named at startup.
    session.process.startup.rulesFile = session.InFolder("other.rul").toStdString();
    session.process.startup.languageFile = "x.lng";
    session.OpenWindow();
    QCOMPARE(int(session.process.rules.markers.page), 0x41);
    // The startup values are used up by the first window, so a later one would not find them. The
    // language name is cleared too, although no such file was written.
    QVERIFY(session.process.startup.rulesFile.empty());
    QVERIFY(session.process.startup.languageFile.empty());
  }

  void anUnreadCommandLineIsToldOnceTheWindowIsUp() {
    UiSession session;
    session.process.startup.commandLineRead = false;
    session.OpenWindow();
    // The warning must not come while OpenWindow is still running. The polling check after it runs
    // the event loop until the message arrives.
    QVERIFY(session.ui.Texts(Kind::Warning).isEmpty());
    QTRY_COMPARE(session.ui.Texts(Kind::Warning),
                 QStringList({"La ligne de commande n'a pas été lue : un argument contient un caractère "
                              "hors du jeu Windows 1252."}));
  }
};

}  // namespace varlo::test

// The macro supplies main, with the application object that widgets need. As the class with
// Q_OBJECT is declared in a .cpp file, the moc output has to be included at the end.
QTEST_MAIN(varlo::test::MainWindowTest)
#include "main_window_test.moc"
