// The language command: the language file chosen in the program folder,
// named in the settings and given to every open main window with its menus;
// a file that is not a language file; the English file that ships beside
// the program, which leaves no French caption anywhere; and Qt's own texts
// in the interface language.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/window_core.h"
#include "ui/commands/label_file_command.h"
#include "ui/forms/frm_add_str.h"
#include "ui/forms/frm_corpus.h"
#include "ui/forms/frm_export.h"
#include "ui/forms/frm_find.h"
#include "ui/forms/frm_genoa.h"
#include "ui/forms/frm_result.h"
#include "ui/forms/frm_thesaurus.h"
#include "ui/forms/frm_word.h"
#include "ui/forms/main_toolbar.h"
#include "ui/forms/position_bar.h"
#include "ui/platform/language_controls.h"
#include "ui/platform/qt_translation.h"
#include "ui/platform/ui_fonts.h"
#include "ui_session.h"

namespace varlo::test {
namespace {

namespace fs = std::filesystem;
using Kind = ScriptedUiServices::Kind;

const fs::path kEnglish = fs::path(VARLO_SAMPLES_DIR) / "Varlo_eng.lng";

// The lines of the label file the program writes now, without the empty
// first and last ones.
std::vector<std::string> LabelLines(const Desktop& desktop) {
  // The label file is written to the current folder, so that folder is switched to a temporary one
  // for the call and put back before anything else runs. The file is then read by its full path,
  // before `current` goes out of scope and deletes it.
  QTemporaryDir current;
  const QString before = QDir::currentPath();
  QDir::setCurrent(current.path());
  WriteProgramLabelFile(desktop);
  QDir::setCurrent(before);
  const std::string file = ReadFile(current.filePath("label.txt"));
  std::vector<std::string> lines;
  // Cuts at each CRLF and drops empty pieces: "\r\nA\r\nB\r\n" gives A and B. Text after the last
  // CRLF is not returned.
  for (std::size_t at = 0; at < file.size();) {
    const std::size_t end = file.find("\r\n", at);
    if (end == std::string::npos) break;
    if (end > at) lines.push_back(file.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The quoted parts of a label line: caption, hint and, for a radio group,
// its items.
std::vector<std::string> Texts(const std::string& line) {
  std::vector<std::string> texts;
  // Expects quotes in pairs. Empty texts are kept, so `"&Ouvrir" ""` gives two parts and the same
  // index means the same part in both languages.
  std::size_t open = line.find('"');
  while (open != std::string::npos) {
    const std::size_t close = line.find('"', open + 1);
    texts.push_back(line.substr(open + 1, close - open - 1));
    open = line.find('"', close + 1);
  }
  return texts;
}

// Gives every dialog the language, as each does when it is shown.
void ApplyToDialogs(const Desktop& desktop) {
  // Each pointer is dereferenced below, so the desktop must already hold all eight dialogs. The
  // common QWidget type lets one loop serve them.
  const std::pair<const char*, QWidget*> dialogs[] = {
      {"frmFind", desktop.find},           {"frmWord", desktop.word},          {"frmCorpus", desktop.corpus},
      {"frmThesaurus", desktop.thesaurus}, {"frmResult", desktop.result},      {"frmAddStr", desktop.addString},
      {"frmGenoa", desktop.genoa},         {"frmExport", desktop.exportDialog}};
  for (const auto& [name, dialog] : dialogs) ApplyLanguage(desktop.process.language, name, *dialog);
}

}  // namespace

class LanguageCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Sends the standard writable locations to test folders, away from the user's own settings. It
    // has to come before any code asks for those paths.
    QStandardPaths::setTestModeEnabled(true);
    InstallFonts();
  }

  // The command is given in the second window, and the first is checked as well: the language
  // belongs to the process, not to the window that asked.
  void theCommandGivesEveryWindowTheLanguage() {
    UiSession session;
    const fs::path chosen = session.Root() / "Varlo_eng.lng";
    fs::copy_file(kEnglish, chosen);
    TfrmMain* first = session.OpenWindow();
    TfrmMain* second = session.OpenWindow();
    // The scripted answer must be in place before the trigger, because the file dialog is answered
    // during that call.
    session.ui.files = {QString::fromStdString(chosen.string())};
    second->Menus().mnuLanguage->trigger();

    // The first recorded call has to be the file dialog, so opening the two windows must not have
    // asked or told the user anything.
    const FileDialogRequest& request = session.ui.calls.at(0).request;
    QCOMPARE(request.filter, QString("Lang file (*.lng)|*.lng"));
    QCOMPARE(request.defaultExtension, QString("lng"));
    QVERIFY(request.fileName.isEmpty());
    QCOMPARE(request.folder, QString::fromStdString(session.process.programFolder));
    QCOMPARE(session.process.language.LanguageCode(), std::string("eng"));
    // Read back from disk while the session is still running: the choice is saved at once, as a
    // bare file name without its folder.
    QVERIFY(ReadFile(session.SettingsPath()).find("Language=Varlo_eng.lng\r\n") != std::string::npos);
    for (TfrmMain* window : {first, second}) {
      QCOMPARE(window->Menus().mnuOpen->text(), QString("&Open"));
      QCOMPARE(window->Menus().mnuGridOpenHere->text(), QString("Open in this window"));
      QCOMPARE(window->Menus().mnuTextTarget->text(), QString("&Target"));
      QCOMPARE(window->Toolbar().btnOpen->toolTip(), QString("Open a document"));
      QCOMPARE(window->Positions().btnTrad->toolTip(), QString("Load the translation"));
    }
    QVERIFY(session.ui.Texts(Kind::Warning).isEmpty());
  }

  void aFileThatIsNoLanguageFileChangesNothing() {
    UiSession session;
    // Only the extension is that of a language file. The content has to be what gets it refused.
    const fs::path chosen = session.Write("notes.lng", "Bonjour\r\n");
    TfrmMain* window = session.OpenWindow();
    session.ui.files = {QString::fromStdString(chosen.string())};
    window->Menus().mnuLanguage->trigger();
    QCOMPARE(session.ui.Texts(Kind::Warning),
             QStringList({QString::fromStdString(chosen.string()) + "\nn'est pas un fichier langue."}));
    QCOMPARE(window->Menus().mnuOpen->text(), QString("&Ouvrir"));
    // A refused file must not be named in the settings.
    QVERIFY(ReadFile(session.SettingsPath()).find("Language=") == std::string::npos);
  }

  void theEnglishFileLeavesNoFrenchCaption() {
    UiSession session;
    session.OpenWindow();
    // Taken before the English file is loaded, because the label file is written from the captions
    // in force at that moment.
    const std::vector<std::string> french = LabelLines(session.desktop);
    RecordingSink sink;
    QVERIFY(session.process.language.LoadLanguage(kEnglish.string(), sink));
    QVERIFY(sink.warnings.empty());
    // Loading the file changes the tables alone. The window and the dialogs must each be given the
    // language before their captions are listed again.
    session.desktop.mainWindows->front()->ApplyWindowLanguage();
    ApplyToDialogs(session.desktop);
    const std::vector<std::string> english = LabelLines(session.desktop);

    // Names, and words English spells as French does.
    const std::set<std::string> same = {"Varlo",    "Genor", "Thesaurus", "&Thesaurus", "Corpus", "&Corpus",
                                        "&Options", "OK",    "T",         "X",          "H",      "...",
                                        "1",        "Page",  "Folio",     "Format"};
    // The lists are compared by index, so they must have the same length and order. Checking the
    // sizes first also keeps english[i] within bounds.
    QCOMPARE(english.size(), french.size());
    for (std::size_t i = 0; i < french.size(); ++i) {
      const std::vector<std::string> before = Texts(french[i]);
      const std::vector<std::string> after = Texts(english[i]);
      QCOMPARE(after.size(), before.size());
      for (std::size_t part = 0; part < before.size(); ++part) {
        // An empty hint has nothing to translate, and a word such as "OK" may stay as it is. Any
        // other text must differ: "&Ouvrir" has to become something else.
        if (before[part].empty() || same.contains(before[part])) continue;
        // On failure the English line is printed, which names the control whose caption was left
        // in French.
        QVERIFY2(after[part] != before[part], english[i].c_str());
      }
    }
  }

  void theLabelFileListsTheMenuBarOnce() {
    UiSession session;
    session.OpenWindow();
    int menuBars = 0;
    // One window is open, so one line with this prefix is expected. A second would mean the menu
    // bar had been walked twice.
    for (const std::string& line : LabelLines(session.desktop))
      menuBars += line.starts_with("frmMain:mnuMain:") ? 1 : 0;
    QCOMPARE(menuBars, 1);
  }

  void qtsOwnTextsFollowTheLanguage() {
    UseQtTranslation("fra");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Oui"));
    // Going back to English must take the French translator out again. With it still installed the
    // lookup would go on giving "&Oui"; without it the source text comes back unchanged.
    UseQtTranslation("eng");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Yes"));
  }
};

}  // namespace varlo::test

QTEST_MAIN(varlo::test::LanguageCommandTest)
#include "language_command_test.moc"
