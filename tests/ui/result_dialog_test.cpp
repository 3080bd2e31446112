// The result dialog and the save command: the controls, the extract kind
// taken from the search context, the enabling and the moments it is
// evaluated, the browse button, the file written (whole bytes) after a
// search run through the core, appending, and the warning for a file that
// cannot be written.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "ui/commands/save_result_command.h"
#include "ui/platform/ui_fonts.h"
#include "word_result_session.h"

namespace varlo::test {
namespace {

using Kind = ScriptedUiServices::Kind;

QCheckBox& Box(QWidget& dialog, const char* name) { return Control<QCheckBox>(dialog, name); }
QLineEdit& FileBox(QWidget& dialog) { return Control<QLineEdit>(dialog, "edFile"); }

// "OK", "chkTargRef" and "chkExtRef" as enabled (+) or not (-).
QString Enabling(QWidget& dialog) {
  QString marks;
  // The marks stand in the order OKBtn, chkTargRef, chkExtRef: "-+-" is a dialog where, of the
  // three, the list's references alone can be changed. isEnabled is also false for a control whose
  // parent is disabled.
  for (const char* name : {"OKBtn", "chkTargRef", "chkExtRef"}) marks += Control(dialog, name).isEnabled() ? '+' : '-';
  return marks;
}

// The dialog shown with the name `file` (as a save before it left it),
// answered by `choose`, then OK.
void Save(WordResultSession& b, const QString& file, const std::function<void(QDialog&)>& choose = {}) {
  FileBox(b.result).setText(file);
  // The choices come before OK, which ends the dialog. The handler refers to `choose` and stays
  // installed after this returns, so a test that shows the dialog again without Save has to give
  // its own.
  b.OnDialogs([&](QDialog& d) {
    if (choose) choose(d);
    Click(d, "OKBtn");
  });
  SaveTargetsCommand(b.result, b.parts);
}

// The result of a search of the letter for "chat" with every section and sentence extracts.
constexpr char kWholeResult[] =
    "DOCUMENT: lettre.txt\r\n"
    "CONTEXTE: Phrase\r\n"
    "ORTHOGRAPHE: Majuscule, SEPARATEURS: avec\r\n"
    "FILTRE: sans\r\n"
    "CHAINES: 1 ou plus, ORDRE: non\r\n"
    "RESULTATS :Majuscule, SYMBOLES :non\r\n"
    "\r\n"
    "chat, POSITION :Indiff\xE9rente, EXCLURE :non\r\n"
    "\r\n"
    "CHAT\t2\tp0001\tf0001R\tp0001\tf0001V\r\n"
    "\r\n"
    "Le chat dort\tlettre.txt\tp0001\tf0001R\r\n"
    "\r\n"
    "Le chat court\tlettre.txt\tp0001\tf0001V\r\n"
    "\r\n";

}  // namespace

class ResultDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFonts(); }

  void controlsAtStart() {
    WordResultSession b;
    TfrmResult& d = b.result;
    QCOMPARE(d.objectName(), QString("frmResult"));
    QCOMPARE(d.windowTitle(), QString::fromUtf8("Résultat"));
    QVERIFY(d.isModal());
    QVERIFY(FileBox(d).text().isEmpty());
    QCOMPARE(Control<QPushButton>(d, "btnFile").text(), QString("..."));
    struct Expected {
      const char* name;
      const char* caption;
      bool checked;
    };
    for (const Expected& e : {Expected{"chkContext", "Informations", true}, Expected{"chkTarget", "Liste", true},
                              Expected{"chkTargRef", "Références", true}, Expected{"chkExtRef", "Références", true},
                              Expected{"chkApend", "Ajouter au fichier", false}}) {
      QCOMPARE(Box(d, e.name).text(), QString::fromUtf8(e.caption));
      QVERIFY2(Box(d, e.name).isChecked() == e.checked, e.name);
    }
    const auto& extracts = Control<RadioGroup>(d, "pnlExtrait");
    QCOMPARE(extracts.title(), QString("Extraits"));
    QCOMPARE(extracts.Items(), QStringList({"Aucun", "Mots", "Phrases", "Paragraphes"}));
    QCOMPARE(extracts.ItemIndex(), 0);
    QCOMPARE(Control<QPushButton>(d, "OKBtn").text(), QString("OK"));
    QVERIFY(Control<QPushButton>(d, "OKBtn").isDefault());
    QCOMPARE(Control<QPushButton>(d, "CancelBtn").text(), QString("Annuler"));
    // There is no name, so OK is off; "Liste" is checked, so its references can be chosen; the
    // extract kind is "Aucun", so its references cannot.
    QCOMPARE(Enabling(d), QString("-+-"));
  }

  void extractKindFromTheContext_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<int>("extracts");
    QTest::addColumn<QString>("enabling");
    // The index is the place in the radio group: 0 "Aucun", 2 "Phrases", 3 "Paragraphes". The text
    // and word contexts both give no extracts, and with none the last mark is "-". The name set in
    // the test makes the first mark "+" in the four rows.
    QTest::newRow("Texte") << int(Context::Text) << 0 << "++-";
    QTest::newRow("Mot") << int(Context::Word) << 0 << "++-";
    QTest::newRow("Phrase") << int(Context::Sentence) << 2 << "+++";
    QTest::newRow("Paragraphe") << int(Context::Paragraph) << 3 << "+++";
  }

  void extractKindFromTheContext() {
    QFETCH(int, context);
    QFETCH(int, extracts);
    QFETCH(QString, enabling);
    WordResultSession b;
    FileBox(b.result).setText("r.txt");
    // Whatever the user chose last time gives way to the context.
    Control<RadioGroup>(b.result, "pnlExtrait").SetItemIndex(1);
    SearchRequest request;
    request.context = static_cast<Context>(context);
    b.core.SetRequest(std::move(request));
    // -1 matches no row, so a dialog that was not shown fails the comparison.
    int shown = -1;
    QString enabled;
    b.OnDialogs([&](QDialog& d) {
      shown = Control<RadioGroup>(d, "pnlExtrait").ItemIndex();
      enabled = Enabling(d);
      Click(d, "CancelBtn");
    });
    SaveTargetsCommand(b.result, b.parts);
    QCOMPARE(shown, extracts);
    QCOMPARE(enabled, enabling);
  }

  void enablingEvaluatedAtItsMomentsAndAsTheNameIsEdited() {
    WordResultSession b;
    QStringList states;
    b.OnDialogs([&](QDialog& d) {
      states << Enabling(d);  // shown with no name
      FileBox(d).setText("r.txt");
      Box(d, "chkTarget").setChecked(false);
      states << Enabling(d);  // the name evaluates all three; "Liste" nothing
      Choose(d, "pnlExtrait", 1);
      states << Enabling(d);  // so does the extract kind
      FileBox(d).setText("  \t");
      Box(d, "chkTarget").setChecked(true);
      states << Enabling(d);
      b.ui.files.push_back(std::nullopt);
      Click(d, "btnFile");
      states << Enabling(d);  // and "...", even cancelled
      Click(d, "CancelBtn");
    });
    SaveTargetsCommand(b.result, b.parts);
    // The name arrives while "Liste" is still checked, so the second state is "++-"; its
    // unchecking appears at the third, "+-+", when the extract kind evaluates again. Blanks turn
    // OK off, "--+", and the renewed check of "Liste" shows after the browse button, "-++".
    QCOMPARE(states, QStringList({"-+-", "++-", "+-+", "--+", "-++"}));

    // Shown again: evaluated from what the dialog kept.
    FileBox(b.result).setText("r.txt");
    Box(b.result, "chkTarget").setChecked(false);
    states.clear();
    SaveTargetsCommand(b.result, b.parts);
    // The same handler ran again. The first state is now "+--": the name is there, "Liste" is
    // unchecked, and the extract kind has gone back from the 1 of the last showing to the 0 of the
    // context. The second is the same since the name and the box already had those values.
    QCOMPARE(states, QStringList({"+--", "+--", "+-+", "--+", "-++"}));
  }

  void browseForTheFile() {
    WordResultSession b;
    const QString chosen = b.InFolder("choisi.txt");
    QStringList names;
    b.OnDialogs([&](QDialog& d) {
      FileBox(d).setText(" ancien.txt ");
      b.ui.files.push_back(chosen);
      Click(d, "btnFile");
      names << FileBox(d).text();
      // nullopt is a cancelled dialog, after which the box keeps the name chosen just before.
      b.ui.files.push_back(std::nullopt);
      Click(d, "btnFile");
      names << FileBox(d).text();
      Click(d, "CancelBtn");
    });
    SaveTargetsCommand(b.result, b.parts);
    QCOMPARE(names, QStringList({chosen, chosen}));
    const auto& calls = b.ui.calls;
    QCOMPARE(b.ui.Texts(Kind::SaveFile).size(), 2);
    // Calls of other kinds are in the same list, so the first save dialog is found by its kind.
    // The size check above ensures that there is one to read.
    const auto first = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.kind == Kind::SaveFile; });
    QCOMPARE(first->request.filter, QString("Text file (*.txt)|*.txt|Any file (*.*)|*.*"));
    QCOMPARE(first->request.defaultExtension, QString("txt"));
    QCOMPARE(first->request.fileName, QString("ancien.txt"));
    QVERIFY(!QFile::exists(chosen));
  }

  void writesTheResult() {
    WordResultSession b;
    b.SearchTheLetter({"chat"});
    Save(b, b.InFolder("resultat.txt"));
    // The comparison is on bytes, so it also fixes the CR LF endings and é as the single byte
    // \xE9. In the list, the 2 after CHAT counts the occurrences and a pair of references follows
    // for each: p0001 f0001R, then p0001 f0001V.
    QCOMPARE(QByteArray::fromStdString(ReadFile(b.InFolder("resultat.txt"))), QByteArray(kWholeResult));
    QVERIFY(b.ui.Texts(Kind::Warning).isEmpty());
    // A single-document result leaves the document open.
    QVERIFY(b.core.HasDocument());
    QCOMPARE(b.documentCloses, 0);
  }

  void sectionsChosen_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QByteArray>("bytes");
    // A disabled box keeps its check; its section decides.
    QTest::newRow("list alone") << "list" << QByteArray("CHAT\r\n\r\n");
    QTest::newRow("list with references") << "list refs" << QByteArray("CHAT\t2\tp0001\tf0001R\tp0001\tf0001V\r\n\r\n");
    // The two occurrences give two extracts as written in the text, "chat" and not "CHAT". The tab
    // stays though no references follow it, and no blank line separates the extracts.
    QTest::newRow("extracts without references") << "words" << QByteArray("chat\t\r\nchat\t\r\n");
    QTest::newRow("nothing") << "" << QByteArray();
  }

  void sectionsChosen() {
    QFETCH(QString, choice);
    QFETCH(QByteArray, bytes);
    WordResultSession b;
    b.SearchTheLetter({"chat"});
    const QString file = b.InFolder("resultat.txt");
    // The old text must be gone in each row; in "nothing" the file is replaced by an empty one,
    // not left as it was.
    WriteFile(file, "ancien contenu");
    Save(b, file, [&](QDialog& d) {
      Box(d, "chkContext").setChecked(false);
      Box(d, "chkTarget").setChecked(choice.startsWith("list"));
      Box(d, "chkTargRef").setChecked(choice.contains("refs"));
      Choose(d, "pnlExtrait", choice == "words" ? 1 : 0);
      // In the list rows this box is checked while the extract kind is 0, so it is disabled and
      // must add nothing. In "words" it is unchecked, so the extracts go without references.
      Box(d, "chkExtRef").setChecked(choice.startsWith("list"));
    });
    QCOMPARE(QByteArray::fromStdString(ReadFile(file)), bytes);
  }

  void nameTakenWithoutBlanks() {
    WordResultSession b;
    b.SearchTheLetter({"chat"});
    Save(b, " \t" + b.InFolder("resultat.txt") + "  ");
    QCOMPARE(QByteArray::fromStdString(ReadFile(b.InFolder("resultat.txt"))), QByteArray(kWholeResult));
  }

  void appendAddsAWholeBlock() {
    WordResultSession b;
    b.SearchTheLetter({"chat"});
    const QString file = b.InFolder("resultat.txt");
    Save(b, file);
    Save(b, file, [](QDialog& d) { Box(d, "chkApend").setChecked(true); });
    QCOMPARE(QByteArray::fromStdString(ReadFile(file)), QByteArray(kWholeResult) + QByteArray(kWholeResult));
    // Without it, the file is replaced; the dialog kept the box from last time.
    Save(b, file, [](QDialog& d) {
      QVERIFY(Box(d, "chkApend").isChecked());
      Box(d, "chkApend").setChecked(false);
    });
    QCOMPARE(QByteArray::fromStdString(ReadFile(file)), QByteArray(kWholeResult));
  }

  void dialogKeepsItsChoicesBetweenSaves() {
    WordResultSession b;
    b.SearchTheLetter({"chat"});
    const QString file = b.InFolder("resultat.txt");
    Save(b, file, [](QDialog& d) {
      Box(d, "chkContext").setChecked(false);
      Box(d, "chkTargRef").setChecked(false);
    });
    QString name;
    // Both start as true so that a handler that did not run would fail the checks below. Save is
    // not used for this showing because it would set the very name that the dialog is expected to
    // have kept.
    bool header = true;
    bool references = true;
    b.OnDialogs([&](QDialog& d) {
      name = FileBox(d).text();
      header = Box(d, "chkContext").isChecked();
      references = Box(d, "chkTargRef").isChecked();
      Click(d, "OKBtn");
    });
    SaveTargetsCommand(b.result, b.parts);
    QCOMPARE(name, file);
    QVERIFY(!header);
    QVERIFY(!references);
  }

  void cancelWritesNothing() {
    WordResultSession b;
    b.SearchTheLetter({"chat"});
    const QString file = b.InFolder("resultat.txt");
    WriteFile(file, "ancien contenu");
    b.OnDialogs([&](QDialog& d) {
      FileBox(d).setText(file);
      Click(d, "CancelBtn");
    });
    SaveTargetsCommand(b.result, b.parts);
    QCOMPARE(ReadFile(file), std::string("ancien contenu"));
  }

  void fileThatCannotBeWrittenIsTold_data() {
    QTest::addColumn<bool>("append");
    QTest::newRow("replace") << false;
    QTest::newRow("append") << true;
  }

  void fileThatCannotBeWrittenIsTold() {
    QFETCH(bool, append);
    WordResultSession b;
    b.SearchTheLetter({"chat"});
    // A file stands where the folder should be, so even root cannot write.
    WriteFile(b.InFolder("plein.txt"), "x");
    const QString file = b.InFolder("plein.txt/resultat.txt");
    Save(b, file, [&](QDialog& d) { Box(d, "chkApend").setChecked(append); });
    QCOMPARE(b.ui.Texts(Kind::Warning), QStringList({QString::fromUtf8("Impossible d'écrire le fichier :\n") + file}));
    QCOMPARE(ReadFile(b.InFolder("plein.txt")), std::string("x"));
  }

  void nameErasedAfterShowingDisablesOk() {
    WordResultSession b;
    b.SearchTheLetter({"chat"});
    // Starts as true, so the check fails unless the handler has read the button. Save still clicks
    // OK afterwards and, the name being blank, neither a file nor a warning results.
    bool okEnabled = true;
    Save(b, b.InFolder("resultat.txt"), [&okEnabled](QDialog& d) {
      FileBox(d).setText(" ");
      okEnabled = Control(d, "OKBtn").isEnabled();
    });
    QVERIFY(!okEnabled);
    QVERIFY(b.ui.Texts(Kind::Warning).isEmpty());
    QVERIFY(!QFile::exists(b.InFolder("resultat.txt")));
  }

  void captionsFromTheLanguageWhenShown() {
    WordResultSession b;
    // The dialog was built with the session, before this text is read, so the English captions
    // must be applied at the showing. The entry named like its form carries the window title, and
    // the \r\n escapes inside the last string separate the four items of the group.
    QVERIFY(b.process.language.ReadLanguage(
        "Varlo:eng:English\r\nfrmResult:frmResult:\"Result\":\"\"\r\n"
        "frmResult:chkApend:\"Append to the file\":\"\"\r\n"
        "frmResult:pnlExtrait:\"Extracts\":\"\":\"None\\r\\nWords\\r\\nSentences\\r\\nParagraphs\\r\\n\"\r\n"));
    QStringList captions;
    b.OnDialogs([&](QDialog& d) {
      captions << d.windowTitle() << Box(d, "chkApend").text() << Control<RadioGroup>(d, "pnlExtrait").Items();
      Click(d, "CancelBtn");
    });
    SaveTargetsCommand(b.result, b.parts);
    QCOMPARE(captions, QStringList({"Result", "Append to the file", "None", "Words", "Sentences", "Paragraphs"}));
  }

  void corpusExtractsLeaveNoDocumentOpen() {
    WordResultSession b;
    const std::string un = b.Document("un.txt", "Le chat dort.\n");
    b.OpenCorpus({un, b.Document("deux.txt", "Un chat.\n")});
    SearchRequest request;
    request.SetOrthography(Orthography::Upper);
    request.context = Context::Sentence;
    request.resultForm = ResultForm::Upper;
    request.useCorpus = true;
    AppendString(request.strings, "chat");
    NumberStrings(request.strings);
    b.core.SetRequest(std::move(request));
    // The request has been moved into the core, so it had to be complete, its strings appended and
    // then numbered, before this call. The search goes through the corpus entries, and its sort
    // code is passed on when the targets are shown.
    const SearchOutcome outcome = b.core.Search(b.core.VariantsWithoutReview(), b.process.corpus.Entries());
    b.progress.Finish();
    b.commands.ShowSearchTargets(outcome.sortCode);
    // One target's document opened in the window, the targets kept, as
    // "Ouvrir dans la fenêtre" does.
    QVERIFY(b.core.OpenWindowDocument(un, OpenOptions{.warn = true, .show = true}));
    b.grid.SetCurrentRow(2);
    // A current target is required before the save, otherwise the null found after it would prove
    // nothing.
    QVERIFY(b.commands.CurrentTarget() != nullptr);

    const QString file = b.InFolder("resultat.txt");
    Save(b, file, [](QDialog& d) { Box(d, "chkContext").setChecked(false); });
    // For a corpus the list has a row per document, with the document's name after its count: 1 in
    // deux.txt, 1 in un.txt, where the two occurrences in a single document shared one row.
    // deux.txt comes first although the corpus was opened with un.txt first.
    QCOMPARE(QByteArray::fromStdString(ReadFile(file)),
             QByteArray("CHAT\t1\tdeux.txt\tp0001\tf0000R\r\nCHAT\t1\tun.txt\tp0001\tf0000R\r\n\r\n"
                        // The page mark the reader puts at the first letter
                        // does not stand before it.
                        "Un chat\tdeux.txt\tp0000\tf0000R\r\n\r\n"
                        "Le chat dort\tun.txt\tp0000\tf0000R\r\n\r\n"));
    QVERIFY(!b.core.HasDocument());
    // Unlike the save of a single-document result, this one closes the window's document, once.
    // There is no current target afterwards, while the grid keeps its 3 rows.
    QCOMPARE(b.documentCloses, 1);
    QCOMPARE(b.commands.CurrentTarget(), nullptr);
    QCOMPARE(b.grid.RowCount(), 3);
  }
};

}  // namespace varlo::test

// The macro stands outside the namespace and so takes the full name of the class.
QTEST_MAIN(varlo::test::ResultDialogTest)
#include "result_dialog_test.moc"
