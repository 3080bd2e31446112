// The export dialog and the export command: the controls, the enabling by
// the format and by the grid's selection, the extract kind taken from the
// search context, the save dialog OK asks for, the file written (whole
// bytes) for the selected targets and for all of them after a search run
// through the core, a corpus export, the warning for a file that cannot be
// written, and the command from the main window's menus.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>

#include "ui/commands/export_command.h"
#include "ui/forms/frm_export.h"
#include "ui/platform/ui_fonts.h"
#include "ui_session.h"
#include "word_result_session.h"

namespace varlo::test {
namespace {

using Kind = ScriptedUiServices::Kind;

// Works the export dialog and its command the way a user would and compares the files written byte
// for byte. A test scripts the answers first, the save dialog's file in `ui.files` and the export
// dialog's clicks through OnDialogs, then runs ExportTargetsCommand and reads the results once it
// returns. The dialog, the grid, the core and the scripted services belong to one session, so
// choices made in one export are still there for the next within the same test. The targets come
// from a search run beforehand, through the letter's helper, the core directly or the main
// window's menus.
struct ExportSession : WordResultSession {
  TfrmExport dialog{desktop};

  // The export command over the grid's selection, the dialog answered by
  // `choose` and then OK, the save dialog by `file`.
  void Export(const QString& file, const std::function<void(QDialog&)>& choose = {}) {
    // Queued before the command runs, since the save dialog is asked for while the click on OK is
    // being handled.
    ui.files.push_back(file);
    OnDialogs([&](QDialog& d) {
      // An empty std::function tests false, so Export(file) alone accepts the dialog exactly as
      // the command set it up.
      if (choose) choose(d);
      Click(d, "btnOK");
    });
    ExportTargetsCommand(dialog, parts, grid.SelectedRows());
  }
};

// "lbl" for the width's label, "ud" for its box, "ext" for the extracts and
// "tgt" for the target choice, each as enabled (+) or not (-).
QString Enabling(QWidget& dialog) {
  QString marks;
  // The order of the names fixes the place of each mark: "++--" means the width's label and box
  // are enabled while the extracts and the targets are not.
  for (const char* name : {"lblWidth", "udWidth", "rgExtract", "rgTargets"}) {
    marks += Control(dialog, name).isEnabled() ? '+' : '-';
  }
  return marks;
}

// The targets CHAT (2) and CHIEN (1) of the letter.
void SearchTheLetter(ExportSession& s) {
  s.SearchTheLetter({"chat", "chien"});
  // The listing also fixes the grid rows the tests use: CHAT is row 1 and CHIEN row 2. A failed
  // QCOMPARE marks the test as failed but returns from this helper only.
  QCOMPARE(s.Listing(), QString("CHAT 2, CHIEN 1"));
}

// The table rows of the letter's occurrences, its path in place of "@".
std::string LetterRows(ExportSession& s, std::string rows) {
  // The path depends on the session's folder, so the expected rows can only be completed at run
  // time.
  const std::string path = s.InFolder("lettre.txt").toStdString();
  // The search goes on behind the path just inserted; starting again at `at` would find an "@"
  // inside the path itself and never end.
  for (std::size_t at = rows.find('@'); at != std::string::npos; at = rows.find('@', at + path.size())) {
    rows.replace(at, 1, path);
  }
  return rows;
}

// The offsets count from 0 and the end is excluded: in a document that begins "Le chat dort.",
// chat has start 3 and end 7.
constexpr char kTsvHeader[] = "key\tcount\tdocument\tpage\tfolio\tstart\tend\textract\n";

}  // namespace

// Each test body builds its own session, so a choice left in the dialog cannot reach another test.
class ExportDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once ahead of the tests, so the fonts are there before the first widget is built.
  void initTestCase() { InstallFonts(); }

  // Reads the dialog as constructed, without showing it or running the command, so these are the
  // built-in French captions and first values.
  void controlsAtStart() {
    ExportSession s;
    TfrmExport& d = s.dialog;
    QCOMPARE(d.objectName(), QString("frmExport"));
    QCOMPARE(d.windowTitle(), QString("Exporter"));
    QVERIFY(d.isModal());
    const auto& format = Control<RadioGroup>(d, "rgFormat");
    QCOMPARE(format.title(), QString("Format"));
    QCOMPARE(format.Items(), QStringList({"Tableau TSV", "Tableau CSV", "Concordance (KWIC)", "JSON"}));
    QCOMPARE(format.ItemIndex(), 0);
    QCOMPARE(Control<QLabel>(d, "lblWidth").text(), QString("Largeur du contexte"));
    QCOMPARE(Control<QSpinBox>(d, "udWidth").value(), 40);
    QCOMPARE(Control<QSpinBox>(d, "udWidth").minimum(), 0);
    const auto& extracts = Control<RadioGroup>(d, "rgExtract");
    QCOMPARE(extracts.title(), QString("Extraits"));
    QCOMPARE(extracts.Items(), QStringList({"Aucun", "Mots", "Phrases", "Paragraphes"}));
    const auto& targets = Control<RadioGroup>(d, "rgTargets");
    QCOMPARE(targets.title(), QString("Cibles"));
    QCOMPARE(targets.Items(), QStringList({QString::fromUtf8("Sélectionnées"), "Toutes"}));
    QCOMPARE(targets.ItemIndex(), 1);
    QCOMPARE(Control<QPushButton>(d, "btnOK").text(), QString("OK"));
    QVERIFY(Control<QPushButton>(d, "btnOK").isDefault());
    QCOMPARE(Control<QPushButton>(d, "btnCancel").text(), QString("Annuler"));
    // The target choice is still enabled here. It is the command that disables it when no row is
    // selected, as the next test shows with "--+-".
    QCOMPARE(Enabling(d), QString("--++"));
  }

  void enablingFollowsTheFormatAndTheSelection() {
    ExportSession s;
    SearchTheLetter(s);
    // States are collected in the handler and compared after the command returns: a QCOMPARE
    // failing inside the lambda would leave it before the click that closes the dialog.
    QStringList states;
    s.OnDialogs([&](QDialog& d) {
      states << Enabling(d);
      // The concordance (2) is the format that takes a width, and it has no extract column, so the
      // two pairs of marks swap. JSON (3) swaps them back.
      Choose(d, "rgFormat", 2);
      states << Enabling(d);
      Choose(d, "rgFormat", 3);
      states << Enabling(d);
      Click(d, "btnCancel");
    });
    ExportTargetsCommand(s.dialog, s.parts, s.grid.SelectedRows());
    QCOMPARE(states, QStringList({"--+-", "++--", "--+-"}));

    // A selection enables the choice of targets; without one, "Toutes" is chosen.
    s.grid.SetCurrentRow(1);
    int shown = -1;
    s.OnDialogs([&](QDialog& d) {
      states << Enabling(d);
      shown = Control<RadioGroup>(d, "rgTargets").ItemIndex();
      Choose(d, "rgTargets", 0);
      Click(d, "btnCancel");
    });
    // Row 1 is selected now, so the last mark turns to "+", yet the dialog still proposes "Toutes"
    // (1) until the handler picks 0.
    ExportTargetsCommand(s.dialog, s.parts, s.grid.SelectedRows());
    QCOMPARE(states.last(), QString("--++"));
    QCOMPARE(shown, 1);
    // The same handler answers again. Its choice of 0 outlived Annuler because the dialog object
    // is reused.
    ExportTargetsCommand(s.dialog, s.parts, s.grid.SelectedRows());
    QCOMPARE(shown, 0);  // kept from last time
    // With no rows the kept 0 gives way to 1, since "Sélectionnées" would have nothing to write.
    // `shown` is read before the handler chooses 0 again.
    ExportTargetsCommand(s.dialog, s.parts, GridRows{});
    QCOMPARE(shown, 1);
    QCOMPARE(states.last(), QString("--+-"));
  }

  void extractKindFromTheContext_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<int>("extracts");
    QTest::newRow("Texte") << int(Context::Text) << 0;
    // A word context gives "Aucun" (0), not "Mots" (1); the sentence and paragraph contexts pick
    // the extract of their own kind.
    QTest::newRow("Mot") << int(Context::Word) << 0;
    QTest::newRow("Phrase") << int(Context::Sentence) << 2;
    QTest::newRow("Paragraphe") << int(Context::Paragraph) << 3;
  }

  void extractKindFromTheContext() {
    QFETCH(int, context);
    QFETCH(int, extracts);
    ExportSession s;
    // "Mots" (1) is expected by no row of the table, so a command that left the group untouched
    // would fail for every context.
    Control<RadioGroup>(s.dialog, "rgExtract").SetItemIndex(1);
    SearchRequest request;
    request.context = static_cast<Context>(context);
    s.core.SetRequest(std::move(request));
    int shown = -1;
    s.OnDialogs([&](QDialog& d) {
      shown = Control<RadioGroup>(d, "rgExtract").ItemIndex();
      Click(d, "btnCancel");
    });
    ExportTargetsCommand(s.dialog, s.parts, GridRows{});
    QCOMPARE(shown, extracts);
  }

  // A filter is a run of caption and pattern pairs divided by bars, the format's own pattern first
  // and any file second. The concordance shares the letter's extension, hence the added ".kwic" in
  // its name.
  void okAsksForTheFileTheDocumentsNameProposed_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("name");
    QTest::newRow("tsv") << 0 << "TSV file (*.tsv)|*.tsv|Any file (*.*)|*.*"
                         << "tsv"
                         << "lettre.tsv";
    QTest::newRow("csv") << 1 << "CSV file (*.csv)|*.csv|Any file (*.*)|*.*"
                         << "csv"
                         << "lettre.csv";
    // Not the document's own name.
    QTest::newRow("kwic") << 2 << "Text file (*.txt)|*.txt|Any file (*.*)|*.*"
                          << "txt"
                          << "lettre.kwic.txt";
    QTest::newRow("json") << 3 << "JSON file (*.json)|*.json|Any file (*.*)|*.*"
                          << "json"
                          << "lettre.json";
  }

  void okAsksForTheFileTheDocumentsNameProposed() {
    QFETCH(int, format);
    QFETCH(QString, filter);
    QFETCH(QString, extension);
    QFETCH(QString, name);
    ExportSession s;
    SearchTheLetter(s);
    bool stayed = false;
    // An empty optional plays the user who dismisses the save dialog.
    s.ui.files.push_back(std::nullopt);
    s.OnDialogs([&](QDialog& d) {
      Choose(d, "rgFormat", format);
      Click(d, "btnOK");
      // Without a file the dialog stays, for another format or Annuler.
      stayed = d.isVisible() && d.result() == QDialog::Rejected;
      Click(d, "btnCancel");
    });
    ExportTargetsCommand(s.dialog, s.parts, GridRows{});
    QVERIFY(stayed);
    const auto& calls = s.ui.calls;
    // Checked before `save` is dereferenced: with no such call find_if would return end(), and
    // this comparison leaves the test first.
    QCOMPARE(s.ui.Texts(Kind::SaveFile).size(), 1);
    const auto save = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.kind == Kind::SaveFile; });
    QCOMPARE(save->request.filter, filter);
    QCOMPARE(save->request.defaultExtension, extension);
    // The proposal carries the document's folder as well as its base name with the new extension.
    QCOMPARE(save->request.fileName, s.InFolder(name));
    QVERIFY(!QFile::exists(s.InFolder(name)));
  }

  // Exports three times to one path, so the comparisons also prove that a new export replaces the
  // old content: the second file holds one row, not four.
  void writesAllTheTargetsOrTheSelectedOnes() {
    ExportSession s;
    SearchTheLetter(s);
    const QString file = s.InFolder("lettre.tsv");
    s.Export(file);
    // A target gets one row for each occurrence, with its count repeated: CHAT's 2 stands on both
    // of its rows.
    QCOMPARE(ReadFile(file), LetterRows(s, std::string(kTsvHeader) + "CHAT\t2\t@\t1\t1R\t5\t9\tLe chat dort\n"
                                                                     "CHAT\t2\t@\t1\t1V\t30\t34\tLe chat court\n"
                                                                     "CHIEN\t1\t@\t1\t1R\t19\t24\tUn chien\n"));

    // Row 2 is CHIEN, so both CHAT rows must be missing from the next file.
    s.grid.SetCurrentRow(2);
    s.Export(file, [](QDialog& d) { Choose(d, "rgTargets", 0); });
    QCOMPARE(ReadFile(file), LetterRows(s, std::string(kTsvHeader) + "CHIEN\t1\t@\t1\t1R\t19\t24\tUn chien\n"));

    // All of them again, though rows are selected.
    s.grid.SelectRows(1, 2);
    s.Export(file, [](QDialog& d) {
      // The choice from the second export is still in place and has to be changed by hand to get
      // all the targets.
      QCOMPARE(Control<RadioGroup>(d, "rgTargets").ItemIndex(), 0);
      Choose(d, "rgTargets", 1);
      // Without extracts the last field is empty but its tab stays, so each row keeps the header's
      // eight columns.
      Choose(d, "rgExtract", 0);
    });
    QCOMPARE(ReadFile(file), LetterRows(s, std::string(kTsvHeader) + "CHAT\t2\t@\t1\t1R\t5\t9\t\n"
                                                                     "CHAT\t2\t@\t1\t1V\t30\t34\t\n"
                                                                     "CHIEN\t1\t@\t1\t1R\t19\t24\t\n"));
    QVERIFY(s.ui.Texts(Kind::Warning).isEmpty());
    QVERIFY(s.core.HasDocument());
    // Exporting from a single open document leaves it open, unlike the corpus export below.
    QCOMPARE(s.documentCloses, 0);
  }

  void theConcordanceTakesTheWidthOfTheSelectedTargets() {
    ExportSession s;
    SearchTheLetter(s);
    // Selects CHAT alone, so no line for CHIEN may appear.
    s.grid.SelectRows(1, 1);
    const QString file = s.InFolder("lettre.kwic.txt");
    s.Export(file, [](QDialog& d) {
      Choose(d, "rgFormat", 2);
      Choose(d, "rgTargets", 0);
      Control<QSpinBox>(d, "udWidth").setValue(5);
    });
    // Width 5 gives five characters on each side: "  Le " before the word, " dort" after it, and "
    // court" cut to " cour". Two blanks part the fields, which explains the runs of three.
    QCOMPARE(ReadFile(file), LetterRows(s,
                                        "  Le   chat   dort  @  p1  f1R\n"
                                        "  Le   chat   cour  @  p1  f1V\n"));
  }

  void aCorpusExportNamesEachDocumentAndLeavesNoneOpen() {
    ExportSession s;
    const std::string un = s.Document("un.txt", "Le chat dort.\n");
    const std::string deux = s.Document("deux.txt", "Un chat.\n");
    s.OpenCorpus({un, deux});
    SearchRequest request;
    // The upper orthography and result form are why "chat" is expected under the key CHAT.
    request.SetOrthography(Orthography::Upper);
    request.resultForm = ResultForm::Upper;
    request.useCorpus = true;
    AppendString(request.strings, "chat");
    NumberStrings(request.strings);
    s.core.SetRequest(std::move(request));
    const SearchOutcome outcome = s.core.Search(s.core.VariantsWithoutReview(), s.process.corpus.Entries());
    s.progress.Finish();
    s.commands.ShowSearchTargets(outcome.sortCode);
    // Puts un.txt in the window, so that the check for no open document after the export has
    // something to prove.
    QVERIFY(s.core.OpenWindowDocument(un, OpenOptions{.warn = true, .show = true}));

    const QString file = s.InFolder("chats.csv");
    s.Export(file, [](QDialog& d) { Choose(d, "rgFormat", 1); });
    // CSV rows end in \r\n where the TSV rows end in \n. deux.txt comes first although the corpus
    // was opened with un.txt first, so the rows do not follow that order.
    QCOMPARE(ReadFile(file),
             "key,count,document,page,folio,start,end,extract\r\n"
             "CHAT,1," +
                 deux +
                 ",1,0R,3,7,\r\n"
                 "CHAT,1," +
                 un + ",1,0R,3,7,\r\n");
    QVERIFY(!s.core.HasDocument());
    QCOMPARE(s.documentCloses, 1);
    // The two targets stay in the grid after their document is closed, below the row that precedes
    // them.
    QCOMPARE(s.grid.RowCount(), 3);
  }

  void aFileThatCannotBeWrittenIsTold() {
    ExportSession s;
    SearchTheLetter(s);
    // A file stands where the folder should be, so even root cannot write.
    WriteFile(s.InFolder("plein.txt"), "x");
    const QString file = s.InFolder("plein.txt/lettre.tsv");
    s.Export(file);
    // Exactly one warning is expected, with the full path on a line of its own.
    QCOMPARE(s.ui.Texts(Kind::Warning), QStringList({QString::fromUtf8("Impossible d'écrire le fichier :\n") + file}));
    // The failed export must leave the file that blocks the path as it was.
    QCOMPARE(ReadFile(s.InFolder("plein.txt")), std::string("x"));
  }

  void captionsFromTheLanguageWhenShown() {
    ExportSession s;
    // The last quoted field of the rgTargets line holds the group's items, parted by an escaped
    // \r\n.
    QVERIFY(
        s.process.language.ReadLanguage("Varlo:eng:English\r\nfrmExport:frmExport:\"Export\":\"\"\r\n"
                                        "frmExport:lblWidth:\"Context width\":\"\"\r\n"
                                        "frmExport:rgTargets:\"Targets\":\"\":\"Selected\\r\\nAll\\r\\n\"\r\n"));
    QStringList captions;
    s.OnDialogs([&](QDialog& d) {
      // Streaming a QStringList appends its items one by one, so `captions` ends up with four
      // entries.
      captions << d.windowTitle() << Control<QLabel>(d, "lblWidth").text()
               << Control<RadioGroup>(d, "rgTargets").Items();
      Click(d, "btnCancel");
    });
    ExportTargetsCommand(s.dialog, s.parts, GridRows{});
    QCOMPARE(captions, QStringList({"Export", "Context width", "Selected", "All"}));
  }

  void theMainWindowExportsFromItsMenuAndTheGridPopUp() {
    UiSession session;
    // Copied before the window opens, because the key expected below, "UILE" for "ville", is in
    // the spelling these rules give.
    std::filesystem::copy_file(std::filesystem::path(VARLO_SAMPLES_DIR) / "Varlo_nac.rul",
                               session.Root() / "Varlo_nac.rul");
    const std::string document = session.Write("ville.txt", "La ville et la ville neuve.").string();
    session.process.startup.startDocument = document;
    TfrmMain* window = session.OpenWindow();
    // Runs the event loop until the start document is there, rather than counting on it when
    // OpenWindow returns.
    QVERIFY(QTest::qWaitFor([window] { return window->Core().HasDocument(); }));
    const MainMenus& menus = window->Menus();
    // An open document is not enough: both items stay disabled until a search has found targets.
    QVERIFY(!menus.mnuExport->isEnabled());
    QVERIFY(!menus.mnuGridExport->isEnabled());
    session.OnDialogs([](QDialog& d) {
      Control<QLineEdit>(d, "edWord").setText("ville");
      Click(d, "OKBtn");
    });
    menus.mnuFind->trigger();  // in the rules' own spelling
    QVERIFY(menus.mnuExport->isEnabled());
    QVERIFY(menus.mnuGridExport->isEnabled());

    const QString file = session.InFolder("ville.json");
    for (QAction* item : {menus.mnuExport, menus.mnuGridExport}) {
      // Removes the first item's output, so that the second cannot pass on a file it did not
      // write.
      QFile::remove(file);
      session.ui.files.push_back(file);
      session.OnDialogs([](QDialog& d) {
        Choose(d, "rgFormat", 3);
        Click(d, "btnOK");
      });
      item->trigger();
      // In "La ville et la ville neuve." the words run from 3 to 8 and from 15 to 20. JSON groups
      // both under one target, so key, count and document appear once.
      QCOMPARE(ReadFile(file),
               "{\"targets\": [\n{\"key\": \"UILE\", \"count\": 2, \"document\": \"" + document +
                   "\", \"occurrences\": [\n"
                   "  {\"page\": 1, \"folio\": \"0R\", \"start\": 3, \"end\": 8, \"extract\": \"\"},\n"
                   "  {\"page\": 1, \"folio\": \"0R\", \"start\": 15, \"end\": 20, \"extract\": \"\"}]}\n"
                   "]}\n");
    }
    // One search and two exports: both menu items must have opened the same export dialog.
    QCOMPARE(session.ui.Texts(Kind::Dialog), QStringList({"frmFind", "frmExport", "frmExport"}));
  }
};

}  // namespace varlo::test

// Supplies a main() with the application object that widgets need.
QTEST_MAIN(varlo::test::ExportDialogTest)
#include "export_dialog_test.moc"
