// Searching from the main window: the Find dialog and the variant dialog
// with the targets they leave in the grid and the red occurrences in the
// text, a run over the corpus with its progress, the search given on the
// command line, run at start or waiting for a document, the word list and
// the result file, the search and collection commands following the corpus
// and the thesaurus, and the collections named at start.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "collections/collection_prompts.h"
#include "dialog_session.h"
#include "ui/commands/document_view.h"
#include "ui/commands/target_commands.h"
#include "ui/forms/main_toolbar.h"
#include "ui/forms/text_area.h"
#include "ui/platform/ui_fonts.h"
#include "ui/widgets/target_grid.h"
#include "ui/widgets/target_table_model.h"
#include "ui/widgets/text_pane_widget.h"
#include "ui_session.h"

namespace varlo::test {
namespace {

using Kind = ScriptedUiServices::Kind;

// One line, so that byte offsets are view positions.
constexpr char kText[] = "La ville et la ville neuve ; villes.";

// A program folder with the sample rules, where the first window finds them.
struct SearchSession : UiSession {
  SearchSession() {
    // The base session is built first, so Root() is ready here. The copy has to be made before a
    // window is opened.
    std::filesystem::copy_file(std::filesystem::path(VARLO_SAMPLES_DIR) / "Varlo_nac.rul", Root() / "Varlo_nac.rul");
  }

  std::string Document(const std::string& name = "ville.txt", const std::string& text = kText) {
    return Write(name, text).string();
  }

  // The first window, once it has opened kText as the document named on
  // the command line; null if it never does.
  TfrmMain* OpenOnDocument() {
    // The start document must be set before the window is created. It is opened by a command that
    // runs later, from the event loop, so the loop is left running until the document is there or
    // the wait times out. Tests check for null before they use the window.
    process.startup.startDocument = Document();
    TfrmMain* window = OpenWindow();
    return QTest::qWaitFor([window] { return window->Core().HasDocument(); }) ? window : nullptr;
  }
};

// The Find dialog's answer: `text` as the one string, under `orthography`,
// confirmed.
void Search(QDialog& dialog, const char* text, Orthography orthography) {
  // OK comes last because it confirms what the dialog holds at that moment.
  Control<QLineEdit>(dialog, "edWord").setText(text);
  Choose(dialog, "pnlOrtho", orthography);
  Click(dialog, "OKBtn");
}

QStringList Column(const TfrmMain& window, int column) {
  // Grid row 0 is the heading and the model counts targets from 0, so grid row 1 is model row 0. A
  // grid without targets has RowCount() 1 and gives an empty list.
  const TargetGrid& grid = window.Grid();
  const TargetTableModel& model = grid.Targets();
  QStringList cells;
  for (int row = 1; row < grid.RowCount(); ++row)
    cells << model.data(model.index(row - 1, column), Qt::DisplayRole).toString();
  return cells;
}

// The view positions of the text shown in red, as "start+length" runs.
QStringList RedRuns(const TfrmMain& window) {
  const TextPaneWidget& pane = *window.Texts().reText;
  const int end = pane.Positions().ViewLength();
  QStringList runs;
  // Steps one position at a time outside red and takes a whole run at once inside it. For red at 3
  // to 7, `start` is 3 and `at` stops at 8, which gives "3+5". `end` is exclusive. Two occurrences
  // that touch would come out as one run.
  for (int at = 0; at < end;) {
    if (pane.ColourAt(at) != TextColour::Red) {
      ++at;
      continue;
    }
    const int start = at;
    while (at < end && pane.ColourAt(at) == TextColour::Red) ++at;
    runs << QString("%1+%2").arg(start).arg(at - start);
  }
  return runs;
}

// Where each "ville" of kText begins, five letters long.
QStringList VilleRuns() {
  const QString text(kText);
  QStringList runs;
  // Gives 3+5, 15+5 and 29+5. The third is the start of "villes", whose final s is not part of the
  // occurrence.
  for (int at = text.indexOf("ville"); at >= 0; at = text.indexOf("ville", at + 1)) runs << QString("%1+5").arg(at);
  return runs;
}

cArrowList CommandLineStrings(const char* text) {
  // The list owns its strings through unique_ptr, so it is handed over by move. Assigned to the
  // startup options it counts as waiting until a search takes it.
  cArrowList strings;
  strings.push_back(std::make_unique<cArrow>());
  strings.back()->SetValue(text);
  return strings;
}

// Find, the word list and their buttons, as "on" or "off" each.
QString SearchCommands(const TfrmMain& window) {
  // The order is menu Find, menu word list, button Find, button word list. The tests compare the
  // whole string, so the order must not change.
  QStringList states;
  for (const QAction* item : {window.Menus().mnuFind, window.Menus().mnuWord})
    states << (item->isEnabled() ? "on" : "off");
  for (const QToolButton* button : {window.Toolbar().btnFind, window.Toolbar().btnWord}) {
    states << (button->isEnabled() ? "on" : "off");
  }
  return states.join(' ');
}

// "&Modifier", "&Enregistrer", "Enregistrer &sous", "&Fermer" of the corpus menu.
QString CorpusCommands(const TfrmMain& window) {
  const MainMenus& m = window.Menus();
  // An open corpus without changes reads "on off on on": saving is the one command with nothing to
  // do.
  QStringList states;
  for (const QAction* item : {m.mnuCEdit, m.mnuCSave, m.mnuCSaveAs, m.mnuCClose}) {
    states << (item->isEnabled() ? "on" : "off");
  }
  return states.join(' ');
}

// "Ouvrir dans la fenêtre" and "Ouvrir dans une autre fenêtre" of the
// toolbar and the grid pop-up, as "on" or "off" each.
QString OpenCommands(const TfrmMain& window) {
  // Each pair is "here" then "elsewhere", toolbar first. "on off on off" therefore means that the
  // target can be opened in this window but not in another.
  QStringList states;
  for (const QToolButton* button : {window.Toolbar().btnOpenHere, window.Toolbar().btnOpenElsewhere}) {
    states << (button->isEnabled() ? "on" : "off");
  }
  for (const QAction* item : {window.Menus().mnuGridOpenHere, window.Menus().mnuGridOpenElsewhere}) {
    states << (item->isEnabled() ? "on" : "off");
  }
  return states.join(' ');
}

// A window whose grid holds the result of "ville" over the corpus of a.txt
// (kText) and b.txt ("Une ville."): ville in a, ville in b, villes in a.
TfrmMain* CorpusResult(SearchSession& session) {
  // A corpus file lists one path to a line, ended by CRLF. It must be named before the window
  // opens, since the name is taken at start. The grid rows are then 1 for ville in a.txt, 2 for
  // ville in b.txt and 3 for villes in a.txt, and no document is open.
  const std::string first = session.Document("a.txt");
  const std::string second = session.Document("b.txt", "Une ville.");
  session.process.startup.corpusFile = session.Write("two.cor", first + "\r\n" + second + "\r\n").string();
  TfrmMain* window = session.OpenWindow();
  // The handler stays in force after this function returns, so a test that opens another kind of
  // dialog has to set its own.
  session.OnDialogs([](QDialog& dialog) { Search(dialog, "ville", Orthography::Identical); });
  window->Toolbar().btnFind->click();
  return window;
}

// The view positions the main pane selects, as "start+length".
QString Selected(const TfrmMain& window) {
  const TextPaneWidget& pane = *window.Texts().reText;
  return QString("%1+%2").arg(pane.SelectionStart()).arg(pane.SelectionLength());
}

// Closes an unchanged collection, which asks nothing.
class SilentPrompts final : public CollectionPrompts {
 public:
  // Each answer gives up: Cancel, no file, an editor left with an empty list. Nothing can be saved
  // or chosen through these prompts.
  PromptAnswer Ask(std::string_view, std::string_view) override { return PromptAnswer::Cancel; }
  std::optional<std::string> ChooseFileToOpen(const FileDialogOptions&) override { return std::nullopt; }
  std::optional<std::string> ChooseFileToSave(const FileDialogOptions&) override { return std::nullopt; }
  EditorOutcome ShowEditor(CollectionKind, SortedEntryList) override {
    return {EditorResult::Cancel, SortedEntryList()};
  }
  void ShowWarning(std::string_view) override {}
};

// Lets the commands posted at start run.
void RunPosted() {
  // Several rounds, so that a command which posts another in its turn is followed too. This serves
  // tests where nothing should happen and there is no condition to wait for.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace

class MainWindowSearchTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFonts(); }

  void findDialogFillsTheGridAndColoursTheOccurrences() {
    SearchSession session;
    TfrmMain* window = session.OpenOnDocument();
    QVERIFY(window != nullptr);
    // Set before the click, because the click returns only after the dialog has been answered and
    // the search has run.
    session.OnDialogs([](QDialog& dialog) { Search(dialog, "ville", Orthography::Identical); });

    window->Toolbar().btnFind->click();
    QCOMPARE(session.ui.Texts(Kind::Dialog), QStringList({"frmFind"}));
    // The string is also found inside a longer word, and each distinct word has its own row. The
    // counts 2 and 1 add up to the 3 occurrences in the status line.
    QCOMPARE(Column(*window, TargetTableModel::TextColumn), QStringList({"ville", "villes"}));
    QCOMPARE(Column(*window, TargetTableModel::CountColumn), QStringList({"2", "1"}));
    QCOMPARE(RedRuns(*window), VilleRuns());
    const QString status = window->Status().text();
    QVERIFY2(status.startsWith("\"ville\"") && status.endsWith("Occurrences : 3"), qPrintable(status));
    QVERIFY(window->Menus().mnuSaveTarget->isEnabled());
    QVERIFY(window->Menus().mnuSortText->isEnabled());

    window->Menus().mnuClose->trigger();
    // The heading row is all that remains once the document is closed, and with no targets there
    // is nothing to save.
    QCOMPARE(window->Grid().RowCount(), 1);
    QVERIFY(!window->Menus().mnuSaveTarget->isEnabled());
  }

  void findMenuShowsTheDialogWhenNothingWaits() {
    SearchSession session;
    TfrmMain* window = session.OpenOnDocument();
    QVERIFY(window != nullptr);
    session.OnDialogs([](QDialog& dialog) { Search(dialog, "neuve", Orthography::Identical); });
    // No strings were given at start, so the menu item behaves like the button. With strings
    // waiting it would search at once without a dialog.
    window->Menus().mnuFind->trigger();
    QCOMPARE(session.ui.Texts(Kind::Dialog), QStringList({"frmFind"}));
    QCOMPARE(Column(*window, TargetTableModel::TextColumn), QStringList({"neuve"}));
  }

  void variantReviewCancelledKeepsTheTargets() {
    SearchSession session;
    TfrmMain* window = session.OpenOnDocument();
    QVERIFY(window != nullptr);
    session.OnDialogs([](QDialog& dialog) { Search(dialog, "ville", Orthography::Identical); });
    window->Toolbar().btnFind->click();
    // Kept for comparison: the cancelled search must not touch the status line any more than the
    // grid.
    const QString status = window->Status().text();

    session.OnDialogs([](QDialog& dialog) {
      // One handler answers both dialogs and tells them apart by object name. Generated spelling
      // leads from frmFind to frmGenoa, and the cancel is given there, after the new string has
      // already been confirmed.
      if (dialog.objectName() == "frmFind") {
        Search(dialog, "neuve", Orthography::Generated);
      } else {
        Click(dialog, "CancelBtn");
      }
    });
    window->Toolbar().btnFind->click();
    // The record covers the whole session, so the first frmFind is that of the earlier search.
    QCOMPARE(session.ui.Texts(Kind::Dialog), QStringList({"frmFind", "frmFind", "frmGenoa"}));
    QCOMPARE(Column(*window, TargetTableModel::TextColumn), QStringList({"ville", "villes"}));
    QCOMPARE(RedRuns(*window), VilleRuns());
    QCOMPARE(window->Status().text(), status);
  }

  void commandLineSearchRunsOnceTheDocumentIsOpen() {
    SearchSession session;
    // A reference, so that the check further down sees the strings being taken out of the
    // process's own options.
    StartupOptions& startup = session.process.startup;
    startup.startDocument = session.Document();
    startup.searchStrings = CommandLineStrings("ville");
    startup.orthography = Orthography::Identical;
    TfrmMain* window = session.OpenWindow();
    // The search follows the posted opening, hence the retrying check. Three rows are the heading
    // and two targets.
    QTRY_COMPARE(window->Grid().RowCount(), 3);
    QVERIFY(session.ui.Texts(Kind::Dialog).isEmpty());
    QVERIFY(!startup.searchStrings.has_value());
    // The strings leave the startup options but are kept by the window, where a later Find dialog
    // can show them.
    QCOMPARE(Texts(window->Core().SearchStrings()), QStringList({"ville"}));
    QCOMPARE(Column(*window, TargetTableModel::TextColumn), QStringList({"ville", "villes"}));
    QCOMPARE(RedRuns(*window), VilleRuns());
    QVERIFY(window->Status().text().startsWith("\"ville\""));
  }

  void commandLineSearchGoesOverTheCorpusAtStart() {
    SearchSession session;
    StartupOptions& startup = session.process.startup;
    // No start document is named, so the corpus is what there is to search.
    startup.corpusFile = session.Write("one.cor", session.Document("a.txt") + "\r\n").string();
    startup.searchStrings = CommandLineStrings("neuve");
    startup.orthography = Orthography::Identical;
    TfrmMain* window = session.OpenWindow();
    QTRY_COMPARE(window->Grid().RowCount(), 2);
    QVERIFY(window->Core().Request().useCorpus);
    QCOMPARE(Column(*window, TargetTableModel::DocumentColumn), QStringList({"a.txt"}));
    // A corpus run reads its documents without opening them in the window.
    QVERIFY(!window->Core().HasDocument());
  }

  void commandLineStringsWaitWhenTheDocumentIsMissing() {
    SearchSession session;
    StartupOptions& startup = session.process.startup;
    // The path is built but no such file is written.
    const std::string missing = (session.Root() / "absent.txt").string();
    startup.startDocument = missing;
    startup.searchStrings = CommandLineStrings("ville");
    startup.orthography = Orthography::Identical;
    TfrmMain* window = session.OpenWindow();
    // Gives the failed opening, and a search that might wrongly follow it, time to run before the
    // checks.
    RunPosted();
    QCOMPARE(session.ui.Texts(Kind::Warning),
             QStringList({"Fichier non trouvé :\n" + QString::fromStdString(missing)}));
    // With neither document nor corpus the search could not run. The strings are kept rather than
    // dropped, and the commands are off.
    QVERIFY(startup.searchStrings.has_value());
    QCOMPARE(SearchCommands(*window), QString("off off off off"));
    QCOMPARE(window->Grid().RowCount(), 1);

    session.ui.files.push_back(QString::fromStdString(session.Document()));
    window->Toolbar().btnOpen->click();
    // Opening a document by hand enables the commands but does not start the waiting search; the
    // unchanged grid further down confirms it.
    QVERIFY(window->Core().HasDocument());
    QCOMPARE(SearchCommands(*window), QString("on on on on"));

    // The button always shows the dialog; the strings go on waiting.
    session.OnDialogs([](QDialog& dialog) { Click(dialog, "CancelBtn"); });
    window->Toolbar().btnFind->click();
    QCOMPARE(session.ui.Texts(Kind::Dialog), QStringList({"frmFind"}));
    QVERIFY(startup.searchStrings.has_value());
    QCOMPARE(window->Grid().RowCount(), 1);

    window->Menus().mnuFind->trigger();
    // Still the single entry left by the button: the menu item took the waiting strings and
    // searched directly.
    QCOMPARE(session.ui.Texts(Kind::Dialog), QStringList({"frmFind"}));
    QVERIFY(!startup.searchStrings.has_value());
    QCOMPARE(Column(*window, TargetTableModel::TextColumn), QStringList({"ville", "villes"}));
    QCOMPARE(RedRuns(*window), VilleRuns());

    // Consumed: the menu item shows the dialog from now on, with the strings.
    QStringList shown;
    session.OnDialogs([&](QDialog& dialog) {
      // The lines are read before Cancel is clicked, while the dialog still holds what it was
      // shown with.
      shown = Lines(dialog);
      Click(dialog, "CancelBtn");
    });
    window->Menus().mnuFind->trigger();
    QCOMPARE(session.ui.Texts(Kind::Dialog), QStringList({"frmFind", "frmFind"}));
    QCOMPARE(shown, QStringList({"ville"}));
  }

  void corpusSearchFromTheDialog() {
    SearchSession session;
    const std::string first = session.Document("a.txt");
    const std::string second = session.Document("b.txt", "Une ville.");
    // Placed between two real documents in the corpus file, to show that a missing one is reported
    // and the run goes on to the next.
    const std::string missing = (session.Root() / "c.txt").string();
    session.process.startup.corpusFile =
        session.Write("three.cor", first + "\r\n" + missing + "\r\n" + second + "\r\n").string();
    TfrmMain* window = session.OpenWindow();
    QCOMPARE(SearchCommands(*window), QString("on on on on"));

    // Starts as false, so the check also fails if the dialog is never shown.
    bool corpusTicked = false;
    session.OnDialogs([&](QDialog& dialog) {
      corpusTicked = Control<QCheckBox>(dialog, "chkCorpus").isChecked();
      Search(dialog, "ville", Orthography::Identical);
    });
    window->Toolbar().btnFind->click();
    QVERIFY(corpusTicked);
    QVERIFY(window->Core().Request().useCorpus);
    QCOMPARE(session.ui.Texts(Kind::Warning),
             QStringList({"Fichier non trouvé :\n" + QString::fromStdString(missing)}));
    // Rows are ordered by word first and then by document, so "ville" of b.txt comes before
    // "villes" of a.txt. The same word in two documents makes two rows, each with its own count.
    QCOMPARE(Column(*window, TargetTableModel::TextColumn), QStringList({"ville", "ville", "villes"}));
    QCOMPARE(Column(*window, TargetTableModel::DocumentColumn), QStringList({"a.txt", "b.txt", "a.txt"}));
    QCOMPARE(Column(*window, TargetTableModel::CountColumn), QStringList({"2", "1", "1"}));
    QVERIFY(!window->Core().HasDocument());
    QVERIFY(window->Texts().lblMain->text().isEmpty());
    QVERIFY(!window->Menus().mnuInfo->isEnabled());
    QCOMPARE(SearchCommands(*window), QString("on on on on"));
    const auto* progress = window->findChild<QDialog*>("frmProgress");
    QVERIFY(progress != nullptr);
    // The progress dialog outlives the run as a child of the window; it is hidden, not destroyed.
    QVERIFY(!progress->isVisible());
  }

  void corpusOpenedFromTheMenuIsSearched() {
    SearchSession session;
    const std::string first = session.Document("a.txt");
    const std::string second = session.Document("b.txt", "Une ville.");
    // The file names b.txt before a.txt. Both the editor and the result give a.txt first, so the
    // order comes from sorting and not from the file.
    const QString corpus = QString::fromStdString(session.Write("two.cor", second + "\r\n" + first + "\r\n").string());
    TfrmMain* window = session.OpenWindow();
    QCOMPARE(SearchCommands(*window), QString("off off off off"));

    session.ui.files = {corpus};
    QStringList edited;
    session.OnDialogs([&](QDialog& dialog) {
      // The same handler meets the corpus editor during the menu command and the Find dialog later
      // on.
      if (dialog.objectName() == "frmCorpus") {
        edited = Lines(dialog);
        Click(dialog, "CancelBtn");
      } else {
        Search(dialog, "ville", Orthography::Identical);
      }
    });
    window->Menus().mnuCOpen->trigger();
    const FileDialogRequest& request = session.ui.calls.at(0).request;
    QCOMPARE(request.filter, QString("Corpus file (*.cor)|*.cor|Any file (*.*)|*.*"));
    QCOMPARE(request.defaultExtension, QString("cor"));
    QCOMPARE(request.folder, QString::fromStdString(session.process.programFolder));
    QVERIFY(request.fileName.isEmpty());
    // The editor follows the opening at once, over the documents in order.
    QCOMPARE(edited, QStringList({QString::fromStdString(first), QString::fromStdString(second)}));
    // Cancelling the editor drops its edits, not the corpus: it stays open and unchanged, which is
    // why saving is off below.
    QVERIFY(session.process.corpus.IsOpen() && !session.process.corpus.IsChanged());
    QCOMPARE(SearchCommands(*window), QString("on on on on"));
    QCOMPARE(CorpusCommands(*window), QString("on off on on"));

    window->Toolbar().btnFind->click();
    QCOMPARE(session.ui.Texts(Kind::Dialog), QStringList({"frmCorpus", "frmFind"}));
    QVERIFY(window->Core().Request().useCorpus);
    QCOMPARE(Column(*window, TargetTableModel::TextColumn), QStringList({"ville", "ville", "villes"}));
    QCOMPARE(Column(*window, TargetTableModel::DocumentColumn), QStringList({"a.txt", "b.txt", "a.txt"}));
    QVERIFY(session.ui.Texts(Kind::Warning).isEmpty());
  }

  void corpusRunCancelledFromItsProgress() {
    SearchSession session;
    session.process.startup.corpusFile = session.Write("one.cor", session.Document() + "\r\n").string();
    TfrmMain* window = session.OpenWindow();
    // This handler serves both clicks of the test, so the two runs differ only by the cancel.
    session.OnDialogs([](QDialog& dialog) { Search(dialog, "ville", Orthography::Identical); });
    // Pressed as soon as the progress is on screen, before the first document.
    QTimer::singleShot(0, window, [window] {
      // Queued before the click, because the click does not return until the run is over; it fires
      // when the run lets events through. It is a single shot, so the second run is not cancelled.
      // Without a progress dialog nothing is pressed, and the check for an empty grid fails.
      if (auto* progress = window->findChild<QDialog*>("frmProgress")) Click(*progress, "CancelBtn");
    });
    window->Toolbar().btnFind->click();
    QCOMPARE(window->Grid().RowCount(), 1);
    // A cancelled run still writes its status line, with a count of zero.
    QVERIFY(window->Status().text().endsWith("Occurrences : 0"));

    // The cancel ended with its run.
    window->Toolbar().btnFind->click();
    // A cancel that was remembered would stop this run too and leave the grid empty.
    QCOMPARE(Column(*window, TargetTableModel::TextColumn), QStringList({"ville", "villes"}));
  }

  void wordListFromTheWindow() {
    SearchSession session;
    TfrmMain* window = session.OpenOnDocument();
    QVERIFY(window != nullptr);
    session.OnDialogs([](QDialog& dialog) {
      // The form decides which words share a row. Under Identical, "La" and "la" stay apart.
      Choose(dialog, "pnlResult", ResultForm::Identical);
      Click(dialog, "OKBtn");
    });
    window->Menus().mnuWord->trigger();
    QCOMPARE(session.ui.Texts(Kind::Dialog), QStringList({"frmWord"}));
    // Capitals sort ahead of small letters, so "La" comes before "et". The counts below add up to
    // 7, the number of words in kText.
    QCOMPARE(Column(*window, TargetTableModel::TextColumn),
             QStringList({"La", "et", "la", "neuve", "ville", "villes"}));
    QCOMPARE(Column(*window, TargetTableModel::CountColumn), QStringList({"1", "1", "1", "1", "2", "1"}));
    // A word list covers the whole text, so nothing is coloured until a row is chosen.
    QVERIFY(RedRuns(*window).isEmpty());

    // Only the occurrences of the word selected turn red.
    window->Grid().SetCurrentRow(5);
    // Row 5 is the fifth word, "ville". The run at 29 is left out because it belongs to "villes",
    // which has a row of its own here.
    QCOMPARE(RedRuns(*window), VilleRuns().mid(0, 2));
  }

  void resultSavedFromTheWindow() {
    SearchSession session;
    TfrmMain* window = session.OpenOnDocument();
    QVERIFY(window != nullptr);
    session.OnDialogs([](QDialog& dialog) { Search(dialog, "ville", Orthography::Identical); });
    window->Toolbar().btnFind->click();

    const QString file = session.InFolder("result.txt");
    // The path is the answer to the file dialog that btnFile opens from inside the result dialog,
    // so it must be queued before the toolbar click.
    session.ui.files.push_back(file);
    session.OnDialogs([](QDialog& dialog) {
      Click(dialog, "btnFile");
      Click(dialog, "OKBtn");
    });
    window->Toolbar().btnSaveTarget->click();
    QCOMPARE(session.ui.Texts(Kind::Dialog), QStringList({"frmFind", "frmResult"}));
    const std::string written = ReadFile(file);
    // On failure the whole file is printed.
    QVERIFY2(written.find("ville") != std::string::npos && written.find("villes") != std::string::npos,
             written.c_str());
    QVERIFY(session.ui.Texts(Kind::Warning).isEmpty());
  }

  void searchCommandsFollowTheCorpusInEveryWindow() {
    SearchSession session;
    const std::string corpus = session.Write("one.cor", session.Document() + "\r\n").string();
    TfrmMain* first = session.OpenWindow();
    TfrmMain* second = session.OpenWindow();
    for (const TfrmMain* window : {first, second}) {
      QCOMPARE(SearchCommands(*window), QString("off off off off"));
      QCOMPARE(CorpusCommands(*window), QString("off off off off"));
    }

    // Loaded directly on the process's corpus, with no command from any window. The windows must
    // hear of it from the corpus itself to update their commands.
    QVERIFY(session.process.corpus.Load(corpus));
    for (const TfrmMain* window : {first, second}) {
      QCOMPARE(SearchCommands(*window), QString("on on on on"));
      QCOMPARE(CorpusCommands(*window), QString("on off on on"));
    }
    // A window opened now shows the corpus open.
    TfrmMain* third = session.OpenWindow();
    QCOMPARE(SearchCommands(*third), QString("on on on on"));
    QCOMPARE(CorpusCommands(*third), QString("on off on on"));

    session.ui.files.push_back(QString::fromStdString(session.Document()));
    // The first window now has a document of its own. Once the corpus is closed it still has
    // something to search, while the other two do not.
    first->Toolbar().btnOpen->click();
    SilentPrompts prompts;
    QVERIFY(session.process.corpus.Close(prompts));
    QCOMPARE(SearchCommands(*first), QString("on on on on"));
    for (const TfrmMain* window : {second, third}) QCOMPARE(SearchCommands(*window), QString("off off off off"));
    // The corpus menu depends on the corpus alone, so an open document makes no difference to it.
    for (const TfrmMain* window : {first, second, third}) QCOMPARE(CorpusCommands(*window), QString("off off off off"));

    first->Menus().mnuClose->trigger();
    QCOMPARE(SearchCommands(*first), QString("off off off off"));

    // A window that has gone is no longer told.
    QVERIFY(CloseAndWait(second));
    // Loading tells the windows again. The second must have been taken off the list when it was
    // destroyed, or this call would reach a window that no longer exists.
    QVERIFY(session.process.corpus.Load(corpus));
    QCOMPARE(SearchCommands(*first), QString("on on on on"));
  }

  void aCorpusHitOpensHereAndTheNextInAnotherWindow() {
    SearchSession session;
    TfrmMain* window = CorpusResult(session);
    // The search leaves no row current, so there is no document to open yet.
    QCOMPARE(OpenCommands(*window), QString("off off off off"));
    window->Grid().SetCurrentRow(1);
    QCOMPARE(OpenCommands(*window), QString("on on on on"));

    window->Toolbar().btnOpenHere->click();
    QCOMPARE(window->Core().DocumentPath(), (session.Root() / "a.txt").string());
    // The label shows the file name without its extension.
    QCOMPARE(window->Texts().lblMain->text(), QString("a"));
    // Row 1 is still current and its document is now the one shown, so opening it again is not
    // offered.
    QCOMPARE(OpenCommands(*window), QString("off off off off"));
    // Every occurrence of the document's targets is red, ville's first shown.
    QCOMPARE(RedRuns(*window), QStringList({"3+5", "15+5", "29+5"}));
    // Opening a hit selects the first occurrence of the current target.
    QCOMPARE(Selected(*window), QString("3+5"));
    window->Menus().mnuLast->trigger();
    // Last stops at 15 and not at 29: first and last move among the occurrences of the current
    // target, and 29 belongs to "villes". The red runs stay as they were.
    QCOMPARE(Selected(*window), QString("15+5"));
    window->Menus().mnuFirst->trigger();
    QCOMPARE(Selected(*window), QString("3+5"));
    QCOMPARE(RedRuns(*window), QStringList({"3+5", "15+5", "29+5"}));

    // Row 2 is "ville" in b.txt, which is not the document shown, so both ways of opening are
    // offered again.
    window->Grid().SetCurrentRow(2);
    QCOMPARE(OpenCommands(*window), QString("on on on on"));
    window->Toolbar().btnOpenElsewhere->click();
    QCOMPARE(session.desktop.mainWindows->size(), std::size_t{2});
    TfrmMain* other = session.desktop.mainWindows->back();
    // The new window is placed a little down and to the right of the one it came from.
    QCOMPARE(other->pos(), window->pos() + QPoint(25, 25));
    QVERIFY(other->isVisible());
    QCOMPARE(other->Core().DocumentPath(), (session.Root() / "b.txt").string());
    // The new window takes over the search except for its scope, which shrinks from the corpus to
    // its own document.
    QVERIFY(!other->Core().Request().useCorpus);
    QCOMPARE(other->Core().Request().orthography, window->Core().Request().orthography);
    // The search over that document alone: its targets have no label.
    QCOMPARE(Column(*other, TargetTableModel::TextColumn), QStringList({"ville"}));
    QCOMPARE(Column(*other, TargetTableModel::DocumentColumn), QStringList({""}));
    // In "Une ville." the word starts at position 4.
    QCOMPARE(RedRuns(*other), QStringList({"4+5"}));
    QVERIFY(other->Status().text().endsWith("Occurrences : 1"));
    // b.txt is now shown in the other window but not in this one, so opening it here is what
    // remains.
    QCOMPARE(OpenCommands(*window), QString("on off on off"));
    // The first window keeps its result and its document.
    QCOMPARE(window->Grid().RowCount(), 4);
    QCOMPARE(window->Texts().lblMain->text(), QString("a"));
    QVERIFY(session.ui.Texts(Kind::Warning).isEmpty());
  }

  void theStatusLineCountsTheTargetsLeftAfterADeletion() {
    SearchSession session;
    TfrmMain* window = CorpusResult(session);
    // "Mots" counts the rows and "Occurrences" adds up their counts: 2 + 1 + 1 = 4.
    QCOMPARE(window->Status().text(), QString("\"ville\"  Mots : 3  Occurrences : 4"));
    // Row 1 is "ville" in a.txt with 2 occurrences. Two rows with one occurrence each are left, so
    // both figures become 2.
    window->Grid().SelectRows(1, 1);
    window->Targets().DeleteSelectedTargets();
    QCOMPARE(window->Status().text(), QString("\"ville\"  Mots : 2  Occurrences : 2"));
  }

  void aHitWhoseDocumentIsGoneOpensNoWindow() {
    SearchSession session;
    TfrmMain* window = CorpusResult(session);
    window->Grid().SetCurrentRow(2);
    // Removed after the search, so the grid still offers a target whose file can no longer be
    // read.
    std::filesystem::remove(session.Root() / "b.txt");
    window->Toolbar().btnOpenElsewhere->click();
    // The count is back at one window and no message is shown: a second window that could not show
    // its document must not be left behind.
    QCOMPARE(session.desktop.mainWindows->size(), std::size_t{1});
    QVERIFY(session.ui.Texts(Kind::Warning).isEmpty());

    // Here the missing document is told.
    window->Toolbar().btnOpenHere->click();
    QCOMPARE(session.ui.Texts(Kind::Warning),
             QStringList({"Fichier non trouvé :\n" + QString::fromStdString((session.Root() / "b.txt").string())}));
    // The failed opening leaves the window without a document.
    QVERIFY(!window->Core().HasDocument());
  }

  void aWordListHitInAnotherWindowRepeatsTheWordList() {
    SearchSession session;
    const std::string first = session.Document("a.txt");
    const std::string second = session.Document("b.txt", "Une ville.");
    session.process.startup.corpusFile = session.Write("two.cor", first + "\r\n" + second + "\r\n").string();
    TfrmMain* window = session.OpenWindow();
    session.OnDialogs([](QDialog& dialog) {
      Choose(dialog, "pnlResult", ResultForm::Identical);
      Click(dialog, "OKBtn");
    });
    window->Menus().mnuWord->trigger();
    const QStringList words = Column(*window, TargetTableModel::TextColumn);
    // Gives -1 if the word is absent, which the next check catches. The list starts at 0 and the
    // grid has a heading row, hence the + 1: index 1 is grid row 2.
    const int une = static_cast<int>(words.indexOf("Une"));
    QVERIFY(une >= 0);
    window->Grid().SetCurrentRow(une + 1);
    window->Menus().mnuGridOpenElsewhere->trigger();
    TfrmMain* other = session.desktop.mainWindows->back();
    QVERIFY(other != window);
    // The new window repeats the kind of search that produced the hit. A plain search for "Une"
    // would have listed that word alone.
    QVERIFY(other->Targets().WordListMode());
    // Only the words of b.txt appear, not those of the rest of the corpus.
    QCOMPARE(Column(*other, TargetTableModel::TextColumn), QStringList({"Une", "ville"}));
    QVERIFY(RedRuns(*other).isEmpty());
  }

  void collectionsNamedAtStart_data() {
    // Two independent flags: which collection is named, and whether its file exists. The four rows
    // cover each combination.
    QTest::addColumn<bool>("corpus");
    QTest::addColumn<bool>("readable");
    QTest::newRow("thesaurus") << false << true;
    QTest::newRow("thesaurus that cannot be read") << false << false;
    QTest::newRow("corpus") << true << true;
    QTest::newRow("corpus that cannot be read") << true << false;
  }
  void collectionsNamedAtStart() {
    QFETCH(bool, corpus);
    QFETCH(bool, readable);
    SearchSession session;
    // The unreadable case is a path at which nothing was written.
    const std::filesystem::path file =
        readable ? session.Write("start.lst", session.Document() + "\r\n") : session.Root() / "absent.lst";
    StartupOptions& startup = session.process.startup;
    (corpus ? startup.corpusFile : startup.thesaurusFile) = file.string();
    TfrmMain* window = session.OpenWindow();

    // The corpus is shared by the whole process, while the thesaurus is reached through the
    // window. Both are checked through their common Collection interface.
    const Collection& collection = corpus ? session.process.corpus : window->Core().Thesaurus();
    QCOMPARE(collection.IsOpen(), readable);
    // The names are cleared even when reading failed, so a window opened later does not try them
    // again and repeat the warning.
    QVERIFY(startup.corpusFile.empty() && startup.thesaurusFile.empty());
    const QStringList expected =
        readable ? QStringList()
                 : QStringList({"Impossible de lire le fichier :\n" + QString::fromStdString(file.string())});
    QCOMPARE(session.ui.Texts(Kind::Warning), expected);
    const MainMenus& m = window->Menus();
    // The commands of a menu follow its own collection: with a corpus open, those of the thesaurus
    // stay off, and the other way round.
    for (QAction* item : {m.mnuTEdit, m.mnuTSaveAs, m.mnuTClose}) QCOMPARE(item->isEnabled(), readable && !corpus);
    for (QAction* item : {m.mnuCEdit, m.mnuCSaveAs, m.mnuCClose}) QCOMPARE(item->isEnabled(), readable && corpus);
    // Off in all four cases, since a collection just read has no changes to save.
    QVERIFY(!m.mnuTSave->isEnabled() && !m.mnuCSave->isEnabled());
    // No document is open here, so searching needs the corpus. A thesaurus alone gives no text to
    // search.
    QCOMPARE(m.mnuFind->isEnabled(), readable && corpus);
    // A collection that cannot be read must not keep the window from being shown.
    QVERIFY(window->isVisible());
  }
};

}  // namespace varlo::test

QTEST_MAIN(varlo::test::MainWindowSearchTest)
#include "main_window_search_test.moc"
