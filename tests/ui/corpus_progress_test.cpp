// The progress of a corpus run: the dialog over the window while each
// document is read, its texts in the interface language, and the user's
// cancel, seen between two documents, stopping a word list or a search.
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "ui/commands/find_string_list.h"
#include "ui/commands/word_list_command.h"
#include "ui/platform/ui_fonts.h"
#include "word_result_session.h"

namespace varlo::test {
namespace {

// A corpus of three documents, each with words of its own.
void OpenThreeDocuments(WordResultSession& b) {
  // The order given here is the order the run reads them in, and the tests count on it: a stop
  // during the first document leaves only the words of un.txt.
  b.OpenCorpus({b.Document("un.txt", "Le chat.\n"), b.Document("deux.txt", "Un chien.\n"),
                b.Document("trois.txt", "Une pie.\n")});
}

// Runs the word list command with its options dialog answered by script. The answers are set
// before the command starts, because it shows the dialog itself. The result is true even for a run
// the user stops, so the tests look at the reports and the listing to tell how far it went.
bool RunUpperCaseWordList(WordResultSession& b) {
  b.OnDialogs([](QDialog& d) {
    Choose(d, "pnlResult", ResultForm::Upper);
    Click(d, "OKBtn");
  });
  return WordListCommand(b.wordList, b.parts);
}

// Null until a run has made the dialog. Afterwards the dialog is hidden but still found, so the
// tests ask for its visibility once a run is over.
QDialog* ProgressDialog(WordResultSession& b) { return b.window.findChild<QDialog*>("frmProgress"); }

// How the user asks to stop, as events that wait in the queue while a
// document is read.
enum class Stop { CancelButton, Escape, CloseBox };

// Nothing here acts at once: the click, the key and the close wait for the event loop, so the
// document being read is finished before the stop is seen. The cancel button is looked up right
// away, so the dialog must already exist.
void PostStop(QDialog& dialog, Stop stop) {
  switch (stop) {
    case Stop::CancelButton:
      QTimer::singleShot(0, &Control<QPushButton>(dialog, "CancelBtn"), &QPushButton::click);
      break;
    case Stop::Escape:
      // The event is made with new because postEvent takes it over and deletes it once delivered.
      QCoreApplication::postEvent(&dialog, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
      break;
    case Stop::CloseBox: QTimer::singleShot(0, &dialog, &QWidget::close); break;
  }
}

// Puts the reports in one line, such as "1/3 on, 2/3 stop" for a run that was let into the first
// document and ended before the second.
QString Answers(const ReportTap& tap) {
  QStringList answers;
  for (const ReportTap::Report& r : tap.reports) {
    answers << QString("%1/%2 %3").arg(r.index).arg(r.count).arg(r.goOn ? "on" : "stop");
  }
  return answers.join(", ");
}

}  // namespace

class CorpusProgressTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFonts(); }

  void dialogShowsEachDocumentOverTheWindow() {
    WordResultSession b;
    b.window.show();
    OpenThreeDocuments(b);
    QStringList seen;
    b.tap.whileReading = [&](int) {
      QDialog* dialog = ProgressDialog(b);
      // In this lambda a failed check leaves only the lambda: the failure is recorded, but the run
      // goes on to the next document.
      QVERIFY(dialog != nullptr);
      QVERIFY(dialog->isVisible());
      QCOMPARE(dialog->windowTitle(), QString("Varlo"));
      QCOMPARE(QApplication::activeModalWidget(), dialog);
      QCOMPARE(dialog->parentWidget(), &b.window);
      const auto& bar = Control<QProgressBar>(*dialog, "pbDocument");
      seen << QString("%1 [%2/%3] %4")
                  .arg(Control<QLabel>(*dialog, "lblDocument").text())
                  .arg(bar.value())
                  .arg(bar.maximum())
                  .arg(Control<QPushButton>(*dialog, "CancelBtn").text());
    };
    QVERIFY(RunUpperCaseWordList(b));
    // The bar counts the documents already finished, not the one being read: during document 2 it
    // stands at 1 of 3.
    QCOMPARE(seen, QStringList({"Document 1 sur 3 [0/3] Annuler", "Document 2 sur 3 [1/3] Annuler",
                                "Document 3 sur 3 [2/3] Annuler"}));
    QVERIFY(!ProgressDialog(b)->isVisible());
    QCOMPARE(b.Listing(), QString("CHAT 1 un.txt, CHIEN 1 deux.txt, LE 1 un.txt, PIE 1 trois.txt, "
                                  "UN 1 deux.txt, UNE 1 trois.txt"));
  }

  void textsInTheInterfaceLanguage() {
    WordResultSession b;
    // Messages are keyed by their French text, spaces included, since the label is put together
    // from pieces: "Document " + 1 + " sur " + 3 becomes "File 1 of 3".
    b.process.language.SetMessage("Document ", "File ");
    b.process.language.SetMessage(" sur ", " of ");
    b.process.language.SetMessage("Annuler", "Cancel");
    OpenThreeDocuments(b);
    QStringList seen;
    b.tap.whileReading = [&](int) {
      seen << Control<QLabel>(*ProgressDialog(b), "lblDocument").text() + " " +
                  Control<QPushButton>(*ProgressDialog(b), "CancelBtn").text();
    };
    QVERIFY(RunUpperCaseWordList(b));
    QCOMPARE(seen, QStringList({"File 1 of 3 Cancel", "File 2 of 3 Cancel", "File 3 of 3 Cancel"}));
  }

  void stopBetweenDocuments_data() {
    // The way of stopping travels as an int, which a test column holds without registering the
    // enum, and is cast back in the test.
    QTest::addColumn<int>("stop");
    QTest::newRow("Annuler") << int(Stop::CancelButton);
    QTest::newRow("Escape") << int(Stop::Escape);
    QTest::newRow("close box") << int(Stop::CloseBox);
  }

  void stopBetweenDocuments() {
    QFETCH(int, stop);
    WordResultSession b;
    b.window.show();
    OpenThreeDocuments(b);
    b.tap.whileReading = [&](int index) {
      // The index counts from 1, so the stop is posted while un.txt is being read and answered at
      // the report for document 2.
      if (index == 1) PostStop(*ProgressDialog(b), static_cast<Stop>(stop));
    };
    QVERIFY(RunUpperCaseWordList(b));
    // The first document was read whole; the stop was seen before the second.
    QCOMPARE(Answers(b.tap), QString("1/3 on, 2/3 stop"));
    // A stopped run keeps what it found: the two words of un.txt are listed, counted in the status
    // line and shown in the grid, which has one row more than there are words.
    QCOMPARE(b.Listing(), QString("CHAT 1 un.txt, LE 1 un.txt"));
    QCOMPARE(b.status.text(), QString("Mots : 2  Occurrences : 2"));
    QVERIFY(b.commands.WordListMode());
    QCOMPARE(b.grid.RowCount(), 3);
    QVERIFY(!b.core.HasDocument());
    QVERIFY(!ProgressDialog(b)->isVisible());

    // The next run starts afresh.
    b.tap.reports.clear();
    // Without this the old hook would post a stop during the first document again. The reports are
    // cleared too, so that the answers below are those of the second run alone.
    b.tap.whileReading = {};
    QVERIFY(RunUpperCaseWordList(b));
    QCOMPARE(Answers(b.tap), QString("1/3 on, 2/3 on, 3/3 on"));
    QCOMPARE(int(b.core.Targets().size()), 6);
  }

  void stopsACorpusSearchToo() {
    WordResultSession b;
    OpenThreeDocuments(b);
    SearchRequest request;
    request.SetOrthography(Orthography::Upper);
    request.resultForm = ResultForm::Upper;
    request.useCorpus = true;
    AppendString(request.strings, "UN");
    b.core.SetRequest(std::move(request));
    b.tap.whileReading = [&](int index) {
      if (index == 2) PostStop(*ProgressDialog(b), Stop::CancelButton);
    };
    // The search is called on the core directly, with no command around it, so the test has to
    // call Finish itself before it can expect the dialog to be hidden.
    const SearchOutcome outcome = b.core.Search(b.core.VariantsWithoutReview(), b.process.corpus.Entries());
    b.progress.Finish();
    // A stop between documents is not a cancelled search: the outcome stands, with the targets of
    // the documents read so far.
    QVERIFY(!outcome.cancelled);
    QCOMPARE(Answers(b.tap), QString("1/3 on, 2/3 on, 3/3 stop"));
    QCOMPARE(b.Listing(), QString("UN 1 deux.txt"));
    QVERIFY(!ProgressDialog(b)->isVisible());
  }

  void runWithoutCorpusShowsNothing() {
    WordResultSession b;
    b.Open(b.Document("texte.txt", "Le chat.\n"));
    QVERIFY(RunUpperCaseWordList(b));
    QVERIFY(b.tap.reports.empty());
    // The dialog is not merely hidden here: without a corpus it is never made.
    QCOMPARE(ProgressDialog(b), nullptr);
  }
};

}  // namespace varlo::test

QTEST_MAIN(varlo::test::CorpusProgressTest)
#include "corpus_progress_test.moc"
