// The main window's "&Règles" command and its "&Thesaurus" and "&Corpus"
// menus: a rules file chosen from the dialog replacing the rules and the
// filter lists, the collection commands asking over the window, and the
// two editor dialogs.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>

#include "app/ini_file.h"
#include "app/settings.h"
#include "collections/collection_messages.h"
#include "dialog_session.h"
#include "ui/forms/frm_corpus.h"
#include "ui/forms/frm_find.h"
#include "ui/forms/frm_thesaurus.h"
#include "ui/forms/frm_word.h"
#include "ui/platform/qt_text.h"
#include "ui_session.h"

namespace varlo::test {
namespace {

using Kind = ScriptedUiServices::Kind;

// The rules at start: two filters, so that the lists have entries to lose.
struct RulesSession : UiSession {
  // UiSession is built before this body runs, so Root() already names a usable folder, and the
  // rules are in place before a test opens its window. copy_file throws when the fixture is absent
  // or the target already exists, which stops the test before its checks.
  RulesSession() {
    std::filesystem::copy_file(std::filesystem::path(VARLO_FIXTURES_DIR) / "dialogs" / "dialogs.rul",
                               Root() / "Varlo_nac.rul");
  }

  // The filter list of the Find dialog and of the word-list dialog.
  [[nodiscard]] QListWidget& FindFilters() const { return Control<QListWidget>(*desktop.find, "lstFilter"); }
  [[nodiscard]] QListWidget& WordFilters() const { return Control<QListWidget>(*desktop.word, "lstFilter"); }
};

// Each entry's text with "+" when it is checked.
QStringList Entries(const QListWidget& list) {
  QStringList entries;
  for (int row = 0; row < list.count(); ++row) {
    const QListWidgetItem* item = list.item(row);
    entries << item->text() + (item->checkState() == Qt::Checked ? "+" : "");
  }
  return entries;
}

std::string RulesSetting(const std::string& settingsFile) {
  IniFile settings;
  if (!settings.Load(settingsFile)) return "unreadable";
  return ReadProgramSettings(settings).rules;
}

// Ticks the first filter of both dialogs.
void CheckFirstFilters(RulesSession& session) {
  // item(0) is null on an empty list, so both lists must hold an entry by now; the callers open
  // the window first.
  for (QListWidget* list : {&session.FindFilters(), &session.WordFilters()}) list->item(0)->setCheckState(Qt::Checked);
}

const QStringList kStartFilters = {"C:Commencent par CH+", "R:Finissent par ER"};

// The thesaurus editor's answer: `text` added, then OK.
void AddExpression(QDialog& dialog, const char* text) {
  Control<QLineEdit>(dialog, "edWord").setText(text);
  Click(dialog, "btnAdd");
  Click(dialog, "OKBtn");
}

// Clicks entry `row` of the editor's list as the user would.
void ClickEntry(QDialog& dialog, int row) {
  auto& list = Control<QListWidget>(dialog, "lstWord");
  // An item view gets its mouse events through the viewport, and visualItemRect is given in the
  // viewport's coordinates, so the centre can be used as it is. The row must exist.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name ending in _data. Each test
// builds its own session, so none depends on what another left in the rules, the settings or the
// dialogs. A failing QCOMPARE or QVERIFY returns from the function it stands in.
class MenuCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void rulesCommandLoadsTheChosenFile() {
    RulesSession session;
    // The file lies in a subfolder and holds one filter where the starting rules hold two. A
    // stored path can thus be told from a stored name, and replaced rules (1 filter) from merged
    // ones (3).
    const std::filesystem::path chosen = session.Write("other/autre.rul", "[Filters]\r\nA:Commencent par A=^A\r\n");
    TfrmMain* window = session.OpenWindow();
    CheckFirstFilters(session);

    // The scripted file dialog takes its answer from this queue while trigger() runs, so the
    // answer has to be set first.
    session.ui.files = {QString::fromStdString(chosen.string())};
    window->Menus().mnuRules->trigger();
    QCOMPARE(session.ui.calls.size(), std::size_t{1});
    const FileDialogRequest& request = session.ui.calls.front().request;
    QCOMPARE(request.filter, QString("Rule file (*.rul)|*.rul"));
    QCOMPARE(request.defaultExtension, QString("rul"));
    QCOMPARE(request.folder, QString::fromStdString(session.process.programFolder));
    QVERIFY(request.fileName.isEmpty());

    QCOMPARE(session.process.rules.filterLines.size(), std::size_t{1});
    // The name only: the next start looks for it in the program folder.
    QCOMPARE(RulesSetting(session.process.settingsFile), std::string("autre.rul"));
    QCOMPARE(Entries(session.FindFilters()), QStringList({"A:Commencent par A"}));
    QCOMPARE(Entries(session.WordFilters()), QStringList({"A:Commencent par A"}));
  }

  void rulesCommandWithoutAFileChangesNothing_data() {
    QTest::addColumn<bool>("chosen");
    QTest::newRow("dialog cancelled") << false;
    QTest::newRow("file that cannot be opened") << true;
  }

  void rulesCommandWithoutAFileChangesNothing() {
    QFETCH(bool, chosen);
    RulesSession session;
    TfrmMain* window = session.OpenWindow();
    CheckFirstFilters(session);
    const std::string settingsBefore = ReadFile(session.process.settingsFile);

    // The first row leaves the queue empty, which the scripted dialog answers as a cancel. The
    // second returns a path in the session's folder where no file has been written, so the failure
    // comes after the choice, at the opening.
    if (chosen) session.ui.files = {session.InFolder("missing.rul")};
    window->Menus().mnuRules->trigger();
    // The same single call is expected in both rows: a chosen file that cannot be opened raises no
    // message either.
    QCOMPARE(session.ui.calls.size(), std::size_t{1});
    QCOMPARE(session.ui.calls.front().kind, Kind::OpenFile);
    QCOMPARE(session.process.rules.filterLines.size(), std::size_t{2});
    QCOMPARE(ReadFile(session.process.settingsFile), settingsBefore);
    QCOMPARE(Entries(session.FindFilters()), kStartFilters);
    QCOMPARE(Entries(session.WordFilters()), kStartFilters);
  }

  void rulesLoadedWithSettingsThatCannotBeWrittenAreReported() {
    RulesSession session;
    // Set before the window opens. The folder in this path does not exist, and a file cannot be
    // created inside a folder that is not there, so writing the settings fails whatever rights the
    // user has.
    session.process.settingsFile = (session.Root() / "no folder" / "Varlo.ini").string();
    const std::filesystem::path chosen = session.Write("autre.rul", "[Filters]\r\nA:Commencent par A=^A\r\n");
    TfrmMain* window = session.OpenWindow();

    session.ui.files = {QString::fromStdString(chosen.string())};
    window->Menus().mnuRules->trigger();
    QCOMPARE(session.ui.Texts(Kind::Error),
             QStringList({ToQString(CannotWriteFileText(session.process.language, session.process.settingsFile))}));
    // The rules are loaded all the same.
    QCOMPARE(Entries(session.FindFilters()), QStringList({"A:Commencent par A"}));
  }

  void closingAChangedCollectionAsks_data() {
    QTest::addColumn<bool>("corpus");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("saveChosen");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    // Each kind of collection has four endings. `closed` is false in two of them: the question
    // itself cancelled, and Yes followed by a cancelled save dialog, which must not lose the
    // changes. Only Yes with a file chosen writes.
    for (const bool corpus : {false, true}) {
      const char* kind = corpus ? "corpus" : "thesaurus";
      QTest::addRow("%s, yes", kind) << corpus << Answer::Yes << true << true << true;
      QTest::addRow("%s, yes, save cancelled", kind) << corpus << Answer::Yes << false << false << false;
      QTest::addRow("%s, no", kind) << corpus << Answer::No << false << true << false;
      QTest::addRow("%s, cancel", kind) << corpus << Answer::Cancel << false << false << false;
    }
  }

  void closingAChangedCollectionAsks() {
    QFETCH(bool, corpus);
    QFETCH(Answer, answer);
    QFETCH(bool, saveChosen);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    UiSession session;
    const std::string document = session.Write("a.txt", "Une ville.").string();
    TfrmMain* window = session.OpenWindow();
    const MainMenus& m = window->Menus();
    // The corpus belongs to the process and the thesaurus to the core of one window, so they are
    // reached by different ways and then checked through the same Collection interface.
    Collection& collection = corpus ? session.process.corpus : window->Core().Thesaurus();

    // A new collection with one entry, accepted in its editor.
    if (corpus) session.ui.files = {QString::fromStdString(document)};
    // The handler runs inside trigger(), while the editor is shown, so it is installed before. For
    // the corpus, btnAdd asks for a file and gets the queued document; for the thesaurus the entry
    // is typed.
    session.OnDialogs([corpus](QDialog& dialog) {
      if (corpus) {
        Click(dialog, "btnAdd");
        Click(dialog, "OKBtn");
      } else {
        AddExpression(dialog, "vigne");
      }
    });
    (corpus ? m.mnuCNew : m.mnuTNew)->trigger();
    QVERIFY(collection.IsOpen() && collection.IsChanged());
    // Save stays disabled although the collection is changed, because it has no file yet.
    QVERIFY(!(corpus ? m.mnuCSave : m.mnuTSave)->isEnabled());

    const std::filesystem::path saved = session.Root() / "saved";
    // The showing of the editor, and for the corpus its file dialog, are recorded already.
    // Clearing them makes call 0 the question asked on closing.
    session.ui.calls.clear();
    session.ui.answers = {answer};
    if (saveChosen) session.ui.files = {QString::fromStdString(saved.string())};
    (corpus ? m.mnuCClose : m.mnuTClose)->trigger();

    const ScriptedUiServices::Call& question = session.ui.calls.at(0);
    QCOMPARE(question.kind, Kind::Question);
    QCOMPARE(question.title, QString(corpus ? "Corpus" : "Thesaurus"));
    QCOMPARE(question.text, corpus ? QString::fromUtf8("Le corpus a changé. Voulez-vous l'enregistrer ?")
                                   : QString::fromUtf8("Le thesaurus a changé. Voulez-vous l'enregistrer ?"));
    // Yes saves under a name asked for, a new collection having none.
    QCOMPARE(session.ui.calls.size(), std::size_t(answer == Answer::Yes ? 2 : 1));
    if (answer == Answer::Yes) QVERIFY(session.ui.calls.at(1).request.fileName.isEmpty());

    QCOMPARE(collection.IsOpen(), !closed);
    QCOMPARE(collection.IsChanged(), !closed);
    QCOMPARE((corpus ? m.mnuCClose : m.mnuTClose)->isEnabled(), !closed);
    // The queued path has no extension and the save adds the collection's own: "saved" becomes
    // "saved.the" or "saved.cor".
    const std::filesystem::path file = saved.string() + (corpus ? ".cor" : ".the");
    QCOMPARE(std::filesystem::exists(file), written);
    if (written) QCOMPARE(ReadFile(file), (corpus ? document : std::string("vigne")) + "\r\n");
  }

  void thesaurusCommandsOfAWindowActOnItsOwnThesaurus_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<Kind>("shown");
    QTest::addColumn<bool>("proposesItsName");
    QTest::newRow("edit") << "mnuTEdit" << Kind::Dialog << false;
    // Both saves show the dialog. Save proposes the file the thesaurus came from, while Save as
    // leaves the name empty.
    QTest::newRow("save") << "mnuTSave" << Kind::SaveFile << true;
    QTest::newRow("save as") << "mnuTSaveAs" << Kind::SaveFile << false;
  }

  void thesaurusCommandsOfAWindowActOnItsOwnThesaurus() {
    QFETCH(QString, item);
    QFETCH(Kind, shown);
    QFETCH(bool, proposesItsName);
    UiSession session;
    const QString file = QString::fromStdString(session.Write("mots.the", "vigne\r\n").string());
    TfrmMain* first = session.OpenWindow();
    TfrmMain* second = session.OpenWindow();

    // Opened and edited in the second window, saved with "Sau&ver".
    session.ui.files = {file, file};
    // The two queued paths serve the open dialog and then the save dialog; the "edit" row does not
    // use the second. Opening shows the editor at once, where "vin" is added, and that is what
    // leaves the thesaurus changed.
    session.OnDialogs([](QDialog& dialog) { AddExpression(dialog, "vin"); });
    second->Menus().mnuTOpen->trigger();
    QVERIFY(!first->Core().Thesaurus().IsOpen());
    QVERIFY(second->Core().Thesaurus().IsChanged());
    QVERIFY(!first->Menus().mnuTSave->isEnabled() && second->Menus().mnuTSave->isEnabled());

    session.ui.calls.clear();
    // Searching from the second window finds its own action and not the first window's. The
    // strings of the table must be object names of actions, since findChild gives null for an
    // unknown one.
    second->findChild<QAction*>(item)->trigger();
    QCOMPARE(session.ui.calls.at(0).kind, shown);
    if (shown == Kind::SaveFile) {
      QCOMPARE(session.ui.calls.at(0).request.fileName, proposesItsName ? file : QString());
      QCOMPARE(session.ui.calls.at(0).request.defaultExtension, QString("the"));
      QCOMPARE(ReadFile(file), std::string("vigne\r\nvin\r\n"));
      QVERIFY(!second->Core().Thesaurus().IsChanged());
    } else {
      QCOMPARE(session.ui.calls.at(0).text, QString("frmThesaurus"));
    }
    QVERIFY(!first->Core().Thesaurus().IsOpen());
  }

  void thesaurusEditorAddsReplacesAndDeletes() {
    UiSession session;
    (void)session.OpenWindow();
    TfrmThesaurus& editor = *session.desktop.thesaurus;
    QStringList afterClick;
    QString afterKey;
    QString editAfterDelete;
    // A check that fails in here returns from the handler only, not from the test. Some of the
    // values read along the way are therefore kept in locals outside and compared once Edit has
    // returned.
    session.OnDialogs([&](QDialog& dialog) {
      auto& edWord = Control<QLineEdit>(dialog, "edWord");
      auto& btnAdd = Control<QPushButton>(dialog, "btnAdd");
      auto& btnRepl = Control<QPushButton>(dialog, "btnRepl");
      // Case counts: "Vigne" is not "vigne".
      edWord.setText(" Vigne ");
      QVERIFY(btnAdd.isEnabled() && !btnRepl.isEnabled());
      Click(dialog, "btnAdd");
      // Equal but for case, the newcomer goes after.
      QCOMPARE(Lines(dialog), QStringList({" blé", "vigne", "Vigne", "vin"}));
      edWord.setText("vin");
      QVERIFY(!btnAdd.isEnabled());

      // A key acts on the entry that was current before the list moved.
      ClickEntry(dialog, 1);
      QTest::keyClick(&Control<QListWidget>(dialog, "lstWord"), Qt::Key_Up);
      afterKey = edWord.text();
      ClickEntry(dialog, 0);
      // An empty string stands for a disabled button. The click on row 0 puts "blé" in the box
      // without its leading blank, and neither button can be used with it.
      afterClick << edWord.text() << (btnAdd.isEnabled() ? "add" : "") << (btnRepl.isEnabled() ? "repl" : "");
      edWord.setText("seigle");
      QVERIFY(btnRepl.isEnabled());
      Click(dialog, "btnRepl");
      // Put in place, not sorted again.
      QCOMPARE(Lines(dialog), QStringList({"seigle", "vigne", "Vigne", "vin"}));

      auto& list = Control<QListWidget>(dialog, "lstWord");
      list.setCurrentRow(1);
      // Rows 1 and 2, "vigne" and "Vigne", are now both selected and btnDel removes the two. "vin"
      // moves up to row 1 and into the box.
      list.item(2)->setSelected(true);
      Click(dialog, "btnDel");
      editAfterDelete = edWord.text();
      Click(dialog, "btnSave");
    });
    // Entries are held in a single-byte encoding, where \xE9 is the é that the dialog shows.
    const EditorOutcome outcome = editor.Edit(SortedEntryList({"vigne", "vin", " bl\xE9"}));
    QCOMPARE(afterKey, QString("vigne"));
    QCOMPARE(afterClick, QStringList({"blé", "", ""}));
    QCOMPARE(editAfterDelete, QString("vin"));
    QVERIFY(outcome.result == EditorResult::Save);
    QVERIFY(outcome.list.Changed());
    QCOMPARE(outcome.list.Entries(), std::vector<std::string>({"seigle", "vin"}));
    // The list is emptied for the next showing.
    QCOMPARE(Control<QListWidget>(editor, "lstWord").count(), 0);
  }

  void thesaurusEditorTakesWhatIsTypedWithEnter() {
    UiSession session;
    (void)session.OpenWindow();
    bool focused = false;
    QStringList afterEnter;
    bool openAfterEnter = false;
    session.OnDialogs([&](QDialog& dialog) {
      auto& edWord = Control<QLineEdit>(dialog, "edWord");
      focused = dialog.focusWidget() == &edWord;
      QTest::keyClicks(&edWord, "orge");
      QTest::keyClick(&edWord, Qt::Key_Return);
      afterEnter = Lines(dialog);
      // result() remains Rejected until the dialog is accepted, so Rejected right after Return
      // means that the key added "orge" and did not reach OK.
      openAfterEnter = dialog.result() == QDialog::Rejected;
      // Typed again, it cannot be added, and Enter still keeps the dialog.
      QTest::keyClick(&edWord, Qt::Key_Return);
      openAfterEnter = openAfterEnter && dialog.result() == QDialog::Rejected;
      // With the box empty, Enter is the default button's again.
      edWord.clear();
      QTest::keyClick(&edWord, Qt::Key_Return);
    });
    const EditorOutcome outcome = session.desktop.thesaurus->Edit(SortedEntryList({"vin"}));
    QVERIFY(focused);
    QCOMPARE(afterEnter, QStringList({"orge", "vin"}));
    QVERIFY(openAfterEnter);
    QVERIFY(outcome.result == EditorResult::Ok);
    QCOMPARE(outcome.list.Entries(), std::vector<std::string>({"orge", "vin"}));
  }

  void corpusEditorAddsDocumentsOnce() {
    UiSession session;
    (void)session.OpenWindow();
    session.desktop.documentFolder = session.Root().string() + "/";
    TfrmCorpus& editor = *session.desktop.corpus;
    const QString present = session.InFolder("a.txt");
    const QString added = session.InFolder("b.txt");

    // The same path in other letters is the same document.
    session.ui.files = {present.toUpper(), added};
    session.OnDialogs([](QDialog& dialog) {
      Click(dialog, "btnAdd");
      Click(dialog, "btnAdd");
      Click(dialog, "OKBtn");
    });
    EditorOutcome outcome =
        session.desktop.corpus->Edit(SortedEntryList({present.toStdString()}), session.desktop.documentFolder);
    QVERIFY(outcome.result == EditorResult::Ok);
    QCOMPARE(outcome.list.Entries(), std::vector<std::string>({present.toStdString(), added.toStdString()}));
    // The showing of the editor, then its two open dialogs.
    QCOMPARE(session.ui.calls.at(1).kind, Kind::OpenFile);
    const FileDialogRequest& request = session.ui.calls.at(1).request;
    QCOMPARE(request.filter, ToQString(kCorpusDocumentFilter));
    QCOMPARE(request.folder, QString::fromStdString(session.desktop.documentFolder));

    // An add whose dialog is cancelled still changes the list, so OK accepts it.
    session.OnDialogs([](QDialog& dialog) {
      Click(dialog, "btnAdd");
      Click(dialog, "OKBtn");
    });
    // Both queued files were used above, so the dialog of this Add returns none. No document is
    // added, yet Changed() is true.
    outcome = editor.Edit(SortedEntryList({present.toStdString()}), session.desktop.documentFolder);
    QVERIFY(outcome.result == EditorResult::Ok);
    QVERIFY(outcome.list.Changed());
    QVERIFY(Control<QPushButton>(editor, "btnSave").isEnabled());
  }
};

}  // namespace varlo::test

// QTEST_MAIN supplies main with the application object that widgets need. The moc file included
// after it defines what Q_OBJECT declares in the class above; without it the program would not
// link.
QTEST_MAIN(varlo::test::MenuCommandsTest)
#include "menu_commands_test.moc"
