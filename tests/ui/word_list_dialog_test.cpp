// The word-list dialog and its command: the controls and the symbols box,
// the run it starts (result form, symbols, filters, sort from the right,
// the corpus), what a cancel keeps, and the marking of the occurrences of
// the word selected in the grid.
#include <QCheckBox>
#include <QPushButton>

#include "search/target_order.h"
#include "ui/commands/find_string_list.h"
#include "ui/commands/word_list_command.h"
#include "ui/platform/ui_fonts.h"
#include "ui/widgets/target_table_model.h"
#include "word_result_session.h"

namespace varlo::test {
namespace {

using Kind = ScriptedUiServices::Kind;

QCheckBox& Box(QWidget& dialog, const char* name) { return Control<QCheckBox>(dialog, name); }

// Rows follow the order of the rules: in the session's own rules, row 0 is the CH filter and row 1
// the ER filter.
void CheckFilter(QWidget& dialog, int row, bool checked) {
  Control<QListWidget>(dialog, "lstFilter").item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// The dialog answered by `choose`, then OK; the command's answer.
bool RunWordList(WordResultSession& b, const std::function<void(QDialog&)>& choose) {
  // The callback has to be set before the command, which returns only after the dialog has been
  // answered. It stays in place for later dialogs until another one is set.
  b.OnDialogs([&](QDialog& d) {
    choose(d);
    Click(d, "OKBtn");
  });
  return WordListCommand(b.wordList, b.parts);
}

// One result form chosen, and "Affiche les symboles" ticked or not.
bool RunInForm(WordResultSession& b, ResultForm form, bool symbols = false) {
  // The form is chosen first because it decides whether the symbols box is enabled. setChecked
  // works on a disabled box too, so a tick can be combined with the modified form.
  return RunWordList(b, [&](QDialog& d) {
    Choose(d, "pnlResult", form);
    Box(d, "chkResSep").setChecked(symbols);
  });
}

}  // namespace

// Each test has a session of its own, holding the dialog, the core, the grid and the status text.
// Within one session the dialog keeps its choices from one showing to the next, and several tests
// build on that.
class WordListDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the first test, so the dialogs are laid out with the installed fonts.
  void initTestCase() { InstallFonts(); }

  void controlsAtStart() {
    WordResultSession b;
    TfrmWord& d = b.wordList;
    QCOMPARE(d.objectName(), QString("frmWord"));
    QCOMPARE(d.windowTitle(), QString("Liste des mots"));
    QVERIFY(d.isModal());
    const auto& result = Control<RadioGroup>(d, "pnlResult");
    QCOMPARE(result.title(), QString::fromUtf8("Résultat"));
    QCOMPARE(result.Items(), QStringList({"Identique", "Majuscule", QString::fromUtf8("Modifiée")}));
    // The index of the chosen item is the number of the result form. Starting on the modified form
    // is also why the symbols box is expected to be disabled below.
    QCOMPARE(result.ItemIndex(), int(ResultForm::Modified));
    struct Expected {
      const char* name;
      const char* caption;
      bool enabled;
    };
    for (const Expected& e :
         {Expected{"chkResSep", "Affiche les symboles", false}, Expected{"chkCorpus", "Utiliser le corpus", true},
          Expected{"chkRightSort", "Tri à droite", true}}) {
      QCOMPARE(Box(d, e.name).text(), QString::fromUtf8(e.caption));
      // The control's name is passed as the message, so a failure tells which of the three boxes
      // is wrong.
      QVERIFY2(!Box(d, e.name).isChecked(), e.name);
      QVERIFY2(Box(d, e.name).isEnabled() == e.enabled, e.name);
    }
    QCOMPARE(Lines(d, "lstFilter"), QStringList({"C:Commencent par CH", "R:Finissent par ER"}));
    const auto& filters = Control<QListWidget>(d, "lstFilter");
    for (int row = 0; row < filters.count(); ++row) QCOMPARE(filters.item(row)->checkState(), Qt::Unchecked);
    QCOMPARE(Control<QPushButton>(d, "OKBtn").text(), QString("OK"));
    QVERIFY(Control<QPushButton>(d, "OKBtn").isDefault());
    QCOMPARE(Control<QPushButton>(d, "CancelBtn").text(), QString("Annuler"));
  }

  void symbolsBoxFollowsTheResultForm() {
    WordResultSession b;
    QList<bool> enabled;
    b.OnDialogs([&](QDialog& d) {
      // The first entry is the state on showing, with the modified form; the loop adds one after
      // each choice. That gives false, then true for upper case, false for modified and true for
      // identical.
      enabled << Box(d, "chkResSep").isEnabled();
      for (const ResultForm form : {ResultForm::Upper, ResultForm::Modified, ResultForm::Identical}) {
        Choose(d, "pnlResult", form);
        enabled << Box(d, "chkResSep").isEnabled();
      }
      Click(d, "CancelBtn");
    });
    // A cancelled dialog makes the command answer false, so no document is needed here.
    QVERIFY(!WordListCommand(b.wordList, b.parts));
    QCOMPARE(enabled, QList<bool>({false, true, false, true}));

    // The rule runs again on showing, from the form the dialog kept.
    Control<RadioGroup>(b.wordList, "pnlResult").SetItemIndex(static_cast<int>(ResultForm::Modified));
    // Starts as true, so the check below also fails if the callback never runs.
    bool enabledOnShowing = true;
    b.OnDialogs([&](QDialog& d) {
      enabledOnShowing = Box(d, "chkResSep").isEnabled();
      Click(d, "CancelBtn");
    });
    QVERIFY(!WordListCommand(b.wordList, b.parts));
    QVERIFY(!enabledOnShowing);
  }

  void captionsFromTheLanguageWhenShown() {
    WordResultSession b;
    // The dialog already exists when this language is read, so its new texts have to be taken up
    // on showing. A line gives the form, the control, the caption, the hint and, for the group,
    // its items, each ended by an escaped line break.
    QVERIFY(b.process.language.ReadLanguage(
        "Varlo:eng:English\r\nfrmWord:frmWord:\"Word list\":\"\"\r\n"
        "frmWord:pnlResult:\"Result\":\"\":\"As written\\r\\nUpper case\\r\\nModified\\r\\n\"\r\n"
        "frmWord:lstFilter:\"\":\"The filters of the rules\"\r\n"));
    // Copied out while the dialog is open and compared after the command has returned.
    QString title;
    QStringList items;
    QString hint;
    b.OnDialogs([&](QDialog& d) {
      title = d.windowTitle();
      items = Control<RadioGroup>(d, "pnlResult").Items();
      hint = Control(d, "lstFilter").toolTip();
      Click(d, "CancelBtn");
    });
    QVERIFY(!WordListCommand(b.wordList, b.parts));
    QCOMPARE(title, QString("Word list"));
    QCOMPARE(items, QStringList({"As written", "Upper case", "Modified"}));
    QCOMPARE(hint, QString("The filters of the rules"));
  }

  // The rows give a text, a form and the symbols box, then the words with their counts and the
  // status line. In the modified form "ph" is written F and the hyphen goes, so "phare-bleu" is
  // listed as FAREBLEU.
  void wordsOfTheDocument_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("symbols");
    QTest::addColumn<QString>("listing");
    QTest::addColumn<QString>("status");
    // "Le" and "le" fall together as LE 2: three words, four occurrences.
    QTest::newRow("upper case") << QByteArray("Le chat, le chien.\n") << int(ResultForm::Upper) << false
                                << "CHAT 1, CHIEN 1, LE 2"
                                << "Mots : 3  Occurrences : 4";
    // Case is kept, so "Le" and "le" are two words of one occurrence each, and the capital sorts
    // before the small letters.
    QTest::newRow("as written") << QByteArray("Le chat, le chien.\n") << int(ResultForm::Identical) << false
                                << "Le 1, chat 1, chien 1, le 1"
                                << "Mots : 4  Occurrences : 4";
    // The hyphen inside the word is dropped and its two parts are joined, not split into two
    // words.
    QTest::newRow("symbols dropped") << QByteArray("porte-plume -plume-.\n") << int(ResultForm::Upper) << false
                                     << "PLUME 1, PORTEPLUME 1"
                                     << "Mots : 2  Occurrences : 2";
    // The hyphen inside "porte-plume" is shown, but those around "-plume-" are not part of the
    // word, so PLUME stays as it was.
    QTest::newRow("symbols shown") << QByteArray("porte-plume -plume-.\n") << int(ResultForm::Upper) << true
                                   << "PLUME 1, PORTE-PLUME 1"
                                   << "Mots : 2  Occurrences : 2";
    QTest::newRow("as written without symbols")
        << QByteArray("porte-plume -plume-.\n") << int(ResultForm::Identical) << false << "plume 1, porteplume 1"
        << "Mots : 2  Occurrences : 2";
    // The box is ticked but disabled: the modified form keeps no symbol.
    QTest::newRow("modified") << QByteArray("phare-bleu, fare.\n") << int(ResultForm::Modified) << true
                              << "FARE 1, FAREBLEU 1"
                              << "Mots : 2  Occurrences : 2";
  }

  void wordsOfTheDocument() {
    QFETCH(QByteArray, text);
    QFETCH(int, form);
    QFETCH(bool, symbols);
    QFETCH(QString, listing);
    QFETCH(QString, status);
    WordResultSession b;
    b.Open(b.Document("texte.txt", text.toStdString()));
    QVERIFY(RunInForm(b, static_cast<ResultForm>(form), symbols));
    QCOMPARE(b.Listing(), listing);
    QCOMPARE(b.status.text(), status);
    QVERIFY(b.commands.WordListMode());
    QCOMPARE(b.commands.SortCode(), int(SortKeyUp));
    // The grid has one row more than there are targets: words start at row 1, so target 0 is in
    // row 1.
    QCOMPARE(b.grid.RowCount(), int(b.core.Targets().size()) + 1);
    // A run on the document leaves it open and sends no progress reports, unlike the corpus run
    // tested further down.
    QCOMPARE(b.documentCloses, 0);
    QVERIFY(b.core.HasDocument());
    QVERIFY(b.tap.reports.empty());
  }

  void runSetsTheWordListFieldsOnly() {
    WordResultSession b;
    b.Open(b.Document("texte.txt", "Le chat, le chien.\n"));
    // These fields belong to a search and not to the word list. They are filled in beforehand so
    // that the checks at the end can tell whether the run left them alone.
    SearchRequest before;
    before.SetOrthography(Orthography::Identical);
    before.context = Context::Paragraph;
    before.allStrings = true;
    before.ignoreSeparators = true;
    AppendString(before.strings, "chat");
    b.core.SetRequest(std::move(before));
    QVERIFY(RunWordList(b, [](QDialog& d) {
      Choose(d, "pnlResult", ResultForm::Identical);
      Box(d, "chkResSep").setChecked(true);
      Box(d, "chkRightSort").setChecked(true);
    }));
    const SearchRequest& request = b.core.Request();
    QCOMPARE(int(request.resultForm), int(ResultForm::Identical));
    QVERIFY(request.showSymbols);
    QVERIFY(request.rightSort);
    // The corpus box was left alone and a document is open, so the run stays on the document.
    QVERIFY(!request.useCorpus);
    QVERIFY(request.filterNames.empty());
    QCOMPARE(int(request.orthography), int(Orthography::Identical));
    QCOMPARE(int(request.context), int(Context::Paragraph));
    QVERIFY(request.allStrings);
    QVERIFY(request.ignoreSeparators);
    QCOMPARE(Texts(request.strings), QStringList({"chat"}));
  }

  void theFilterListShowsItsEntriesWhole() {
    WordResultSession b;
    std::string rules = "[Filters]\r\n";
    // Nine long entries, such as "A:Les mots qui commencent par A=^A", test the list in both
    // height and width.
    for (char c = 'A'; c <= 'I'; ++c)
      rules += std::string(1, c) + ":Les mots qui commencent par " + c + "=^" + c + "\r\n";
    WriteFile(b.InFolder("filters.rul"), rules);
    QVERIFY(LoadRules(b.process.rules, b.InFolder("filters.rul").toStdString()));
    // The dialog was made before these rules were loaded, so its list has to be filled again.
    b.wordList.FillFilters();
    bool whole = false;
    b.OnDialogs([&](QDialog& d) {
      auto& list = Control<QListWidget>(d, "lstFilter");
      QCOMPARE(list.count(), 9);
      // The viewport is the area inside the frame and scroll bars. An entry counts as whole only
      // when its full rectangle lies within it, with no scrolling.
      const QRect shown = list.viewport()->rect();
      // Set to true only here, so a dialog that never opens fails the test.
      whole = true;
      for (int row = 0; row < list.count(); ++row) whole = whole && shown.contains(list.visualItemRect(list.item(row)));
      Click(d, "CancelBtn");
    });
    (void)b.wordList.ShowFor(b.core);
    QVERIFY(whole);
  }

  void filtersOfTheCheckedEntries() {
    WordResultSession b;
    b.Open(b.Document("texte.txt", "Le chat, le chien va parler.\n"));
    QVERIFY(RunWordList(b, [](QDialog& d) {
      Choose(d, "pnlResult", ResultForm::Upper);
      // Only row 0 is ticked, so of the five different words in the text CHAT and CHIEN remain.
      CheckFilter(d, 0, true);
    }));
    QCOMPARE(b.Listing(), QString("CHAT 1, CHIEN 1"));
    QCOMPARE(ToQString(b.core.Request().filterNames), QString("C:Commencent par CH"));

    // Row 0 is still ticked from the run before. A word is kept when it passes either filter, so
    // PARLER joins the two CH words, and the names are listed with a comma between them.
    QVERIFY(RunWordList(b, [](QDialog& d) { CheckFilter(d, 1, true); }));
    QCOMPARE(b.Listing(), QString("CHAT 1, CHIEN 1, PARLER 1"));
    QCOMPARE(ToQString(b.core.Request().filterNames), QString("C:Commencent par CH, R:Finissent par ER"));

    // With nothing ticked there is no filtering: all five words are back and the request holds
    // neither names nor filters.
    QVERIFY(RunWordList(b, [](QDialog& d) {
      CheckFilter(d, 0, false);
      CheckFilter(d, 1, false);
    }));
    QCOMPARE(b.Listing(), QString("CHAT 1, CHIEN 1, LE 2, PARLER 1, VA 1"));
    QVERIFY(b.core.Request().filterNames.empty());
    QVERIFY(b.core.Request().filters.empty());
  }

  void sortFromTheRight() {
    WordResultSession b;
    b.Open(b.Document("texte.txt", "chat chanter parler.\n"));
    QVERIFY(RunWordList(b, [](QDialog& d) {
      Choose(d, "pnlResult", ResultForm::Upper);
      Box(d, "chkRightSort").setChecked(true);
    }));
    // Words are compared from their last letter backwards. PARLER and CHANTER share "ER", then L
    // comes before T; CHAT ends in T and so comes last.
    QCOMPARE(b.Listing(), QString("PARLER 1, CHANTER 1, CHAT 1"));
    QCOMPARE(b.commands.SortCode(), int(SortRightKeyUp));
    QVERIFY(b.grid.Targets().KeysFromRight());

    // The upper-case form is kept from the first run, and only the order changes. From the left,
    // CHANTER precedes CHAT because N comes before T.
    QVERIFY(RunWordList(b, [](QDialog& d) { Box(d, "chkRightSort").setChecked(false); }));
    QCOMPARE(b.Listing(), QString("CHANTER 1, CHAT 1, PARLER 1"));
    QCOMPARE(b.commands.SortCode(), int(SortKeyUp));
    QVERIFY(!b.grid.Targets().KeysFromRight());
  }

  void cancelKeepsTargetsFiltersAndRequest() {
    WordResultSession b;
    b.Open(b.Document("texte.txt", "Le chat, le chien.\n"));
    QVERIFY(RunWordList(b, [](QDialog& d) {
      Choose(d, "pnlResult", ResultForm::Upper);
      CheckFilter(d, 0, true);
    }));
    const QString before = b.Listing();
    const std::size_t filters = b.core.Request().filters.size();
    // Makes sure there is a filter to lose; otherwise the comparison after the cancel would prove
    // little.
    QVERIFY(filters > 0);
    // Each choice here differs from the first run, so anything carried over in spite of the cancel
    // would show up in the listing or the request.
    b.OnDialogs([](QDialog& d) {
      Choose(d, "pnlResult", ResultForm::Identical);
      CheckFilter(d, 0, false);
      Box(d, "chkRightSort").setChecked(true);
      Click(d, "CancelBtn");
    });
    QVERIFY(!WordListCommand(b.wordList, b.parts));
    QCOMPARE(b.Listing(), before);
    QCOMPARE(b.core.Request().filters.size(), filters);
    QCOMPARE(ToQString(b.core.Request().filterNames), QString("C:Commencent par CH"));
    QCOMPARE(int(b.core.Request().resultForm), int(ResultForm::Upper));
    QVERIFY(!b.core.Request().rightSort);
    QCOMPARE(b.status.text(), QString("Mots : 2  Occurrences : 2"));
  }

  void selectingAWordMarksItsOccurrences() {
    WordResultSession b;
    b.pane.resize(400, 200);
    b.pane.show();
    // The pane has to be on screen before its selection and colours are examined.
    QVERIFY(QTest::qWaitForWindowExposed(&b.pane));
    // View positions: "Le" 0, "chat" 3, "le" 9, "chien" 12.
    b.Open(b.Document("texte.txt", "Le chat, le chien.\n"));
    QVERIFY(RunInForm(b, ResultForm::Upper));
    QCOMPARE(b.Listing(), QString("CHAT 1, CHIEN 1, LE 2"));
    // Samples the first character of each of the four words, in text order, and writes R for red.
    // "R-R-" thus means that both forms of "le" are marked.
    const auto colours = [&b] {
      QString text;
      for (const int at : {0, 3, 9, 12}) text += b.pane.ColourAt(at) == TextColour::Red ? 'R' : '-';
      return text;
    };
    QCOMPARE(colours(), QString("----"));

    // Row 3 is LE, the third word. Both occurrences turn red, while the selection goes to the
    // first one, at 0 with length 2.
    b.grid.SetCurrentRow(3);
    QCOMPARE(colours(), QString("R-R-"));
    QCOMPARE(b.pane.SelectionStart(), 0);
    QCOMPARE(b.pane.SelectionLength(), 2);
    // Moving to CHAT has to clear the marks of the word before it as well as set its own.
    b.grid.SetCurrentRow(1);
    QCOMPARE(colours(), QString("-R--"));
    QCOMPARE(b.pane.SelectionStart(), 3);
  }

  void corpusBoxTickedWithoutDocument() {
    WordResultSession b;
    b.OpenCorpus({b.Document("a.txt", "Le chat.\n")});
    b.Open(b.Document("texte.txt", "Le chien.\n"));
    bool ticked = true;
    // This one callback answers all three commands below and cancels each time, so no run changes
    // the session in between.
    b.OnDialogs([&](QDialog& d) {
      ticked = Box(d, "chkCorpus").isChecked();
      Click(d, "CancelBtn");
    });
    QVERIFY(!WordListCommand(b.wordList, b.parts));
    QVERIFY(!ticked);

    // With a corpus open but no document, the corpus is all there is to list, so the command ticks
    // the box before showing the dialog.
    b.core.CloseDocument();
    QVERIFY(!WordListCommand(b.wordList, b.parts));
    QVERIFY(ticked);
    // Ticked by the command, never unticked by it.
    b.Open(b.Document("texte.txt", "Le chien.\n"));
    QVERIFY(!WordListCommand(b.wordList, b.parts));
    QVERIFY(ticked);
  }

  void corpusRunCountsEachDocumentUnderItsLabel() {
    WordResultSession b;
    const std::string missing = b.InFolder("absent.txt").toStdString();
    // The middle entry is a path with no file behind it: it must bring one warning without
    // stopping the run, and b.txt is placed before a.txt to test the sorting.
    b.OpenCorpus({b.Document("b.txt", "Le chien, le chat.\n"), missing, b.Document("a.txt", "Le chat.\n")});
    b.Open(b.Document("texte.txt", "Un oiseau.\n"));
    QVERIFY(RunWordList(b, [](QDialog& d) {
      Choose(d, "pnlResult", ResultForm::Upper);
      Box(d, "chkCorpus").setChecked(true);
    }));
    // The same word in two documents gives two targets, sorted by word and then by label. The open
    // document's "Un oiseau" is absent. Five rows with counts 1, 1, 1, 1 and 2 make the six
    // occurrences of the status line.
    QCOMPARE(b.Listing(), QString("CHAT 1 a.txt, CHAT 1 b.txt, CHIEN 1 b.txt, LE 1 a.txt, LE 2 b.txt"));
    QCOMPARE(b.status.text(), QString("Mots : 5  Occurrences : 6"));
    // The label is the file name, a bar, then the folder with a closing slash; the listing shows
    // just the name.
    QCOMPARE(b.core.Targets()[0].label, "a.txt | " + b.folder.path().toStdString() + "/");
    QVERIFY(b.core.Request().useCorpus);
    // A corpus run closes the open document, once, and leaves no path behind.
    QCOMPARE(b.documentCloses, 1);
    QVERIFY(!b.core.HasDocument());
    QVERIFY(b.core.DocumentPath().empty());
    QCOMPARE(b.ui.Texts(Kind::Warning),
             QStringList({QString::fromUtf8("Fichier non trouvé :\n") + QString::fromStdString(missing)}));
    // One report for each corpus entry, the missing file included, so the last one reads 3 of 3.
    QCOMPARE(int(b.tap.reports.size()), 3);
    QCOMPARE(b.tap.reports.back().index, 3);
    QCOMPARE(b.tap.reports.back().count, 3);
  }

  void corpusUsedWithoutDocumentEvenUnticked() {
    WordResultSession b;
    b.OpenCorpus({b.Document("a.txt", "Le chat.\n")});
    QVERIFY(RunWordList(b, [](QDialog& d) {
      Choose(d, "pnlResult", ResultForm::Upper);
      // The command ticked the box because no document is open, and this takes the tick away
      // again. The run must use the corpus all the same, and the request must say so.
      Box(d, "chkCorpus").setChecked(false);
    }));
    QVERIFY(b.core.Request().useCorpus);
    QCOMPARE(b.Listing(), QString("CHAT 1 a.txt, LE 1 a.txt"));
  }
};

}  // namespace varlo::test

QTEST_MAIN(varlo::test::WordListDialogTest)
#include "word_list_dialog_test.moc"
