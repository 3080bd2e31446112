// The recent documents of the "&Fichier" menu: the documents opened, most
// recent first with their folder in the hint, still there after a restart;
// an item opens its document, and a missing one is said missing and taken
// off the list.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <filesystem>

#include "app/window_core.h"
#include "scripted_ui_services.h"
#include "ui/commands/document_view.h"
#include "ui/commands/recent_documents_menu.h"
#include "ui/platform/ui_fonts.h"
#include "ui_session.h"

namespace varlo::test {
namespace {

using Kind = ScriptedUiServices::Kind;

// The items of the File menu as it opens, "-" for a separator, each
// recent document with its hint.
QStringList FileMenu(TfrmMain& window) {
  QMenu& menu = *window.Menus().mnuFile;
  emit menu.aboutToShow();
  QStringList items;
  for (const QAction* item : menu.actions()) {
    if (item->isSeparator()) {
      items << "-";
    } else if (item->objectName().isEmpty()) {
      items << item->text() + " | " + item->toolTip();
    } else {
      items << item->text();
    }
  }
  return items;
}

QStringList Menu(const QStringList& recent) {
  return QStringList({"&Ouvrir", "&Fermer", "&Informations", "-"}) + recent + QStringList({"-", "&Quitter"});
}

}  // namespace

class RecentDocumentsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFonts(); }

  void theListOutlivesARestartAndOpensItsDocuments() {
    UiSession first;
    const QString folder = QString::fromStdString(first.Root().string());
    const std::string a = first.Write("a.txt", "un").string();
    const std::string b = first.Write("b&c.txt", "deux").string();
    const std::string d = first.Write("textes/d.txt", "trois").string();
    first.process.startup.startDocument = a;
    TfrmMain* window = first.OpenWindow();
    QVERIFY(QTest::qWaitFor([window] { return window->Core().HasDocument(); }));
    QCOMPARE(FileMenu(*window), Menu({"&1 a.txt | " + folder}));
    first.ui.files = {QString::fromStdString(b)};
    window->Documents().OpenWithDialog();
    QVERIFY(window->Documents().OpenInstead(d));

    UiSession restarted;
    restarted.process.settingsFile = first.SettingsPath().toStdString();
    TfrmMain* again = restarted.OpenWindow();
    QCOMPARE(FileMenu(*again),
             Menu({"&1 d.txt | " + folder + "/textes", "&2 b&&c.txt | " + folder, "&3 a.txt | " + folder}));

    again->Recent().Items().at(2)->trigger();
    QCOMPARE(again->Core().DocumentPath(), a);
    QCOMPARE(FileMenu(*again),
             Menu({"&1 a.txt | " + folder, "&2 d.txt | " + folder + "/textes", "&3 b&&c.txt | " + folder}));

    std::filesystem::remove(b);
    again->Recent().Items().at(2)->trigger();
    const QStringList warnings = restarted.ui.Texts(Kind::Warning);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].startsWith(QString::fromUtf8("Fichier non trouvé")) && warnings[0].endsWith("b&c.txt"),
             qPrintable(warnings[0]));
    QCOMPARE(again->Core().DocumentPath(), a);
    QCOMPARE(FileMenu(*again), Menu({"&1 a.txt | " + folder, "&2 d.txt | " + folder + "/textes"}));
    QCOMPARE(FileMenu(*window), FileMenu(*again));
  }

  void noListNoSeparator() {
    UiSession session;
    TfrmMain* window = session.OpenWindow();
    QCOMPARE(FileMenu(*window), QStringList({"&Ouvrir", "&Fermer", "&Informations", "-", "&Quitter"}));
  }
};

}  // namespace varlo::test

QTEST_MAIN(varlo::test::RecentDocumentsTest)
#include "recent_documents_test.moc"
