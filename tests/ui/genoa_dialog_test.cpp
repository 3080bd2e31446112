// The variant dialog and the add-a-string dialog: the strings shown sorted
// and coloured by where they come from, deleting, the reverse sort, strings
// added by hand, the saved lists, and what OK and Annuler leave for the
// search; then a whole search under "Générée" started from the Find dialog.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialog_session.h"
#include "ui/commands/find_string_list.h"
#include "ui/platform/ui_fonts.h"
#include "ui/widgets/variant_entry_delegate.h"

namespace varlo::test {
namespace {

using Kind = ScriptedUiServices::Kind;

// The user's strings, then for each one the given variants.
void AddStrings(cArrowList& strings, const std::vector<std::string>& mine,
                const std::vector<std::pair<int, std::string>>& variants) {
  // Orders are numbered before any variant is made, so the user's strings get 0, 1, 2 and so on,
  // and each variant, being a copy, carries the order of the string it comes from.
  for (const std::string& text : mine) AppendString(strings, text);
  for (std::size_t k = 0; k < strings.size(); ++k) strings[k]->order = static_cast<int32_t>(k);
  for (const auto& [origin, form] : variants) {
    // Refers to the cArrow itself, not to its place in the list, so it and the source pointer stay
    // good when push_back makes the list grow.
    const cArrow& from = *strings[static_cast<std::size_t>(origin)];
    auto generated = std::make_unique<cArrow>(from);
    // A variant has no text of its own, only the form to compare; this is why Texts() gives an
    // empty string for it in the tests below.
    generated->text.clear();
    generated->compared = form;
    generated->source = &from;
    strings.push_back(std::move(generated));
  }
}

// Upper-cased as a user's string is by the search before its review.
void CompareInUpperCase(cArrowList& strings) {
  // Only strings without a source are touched, as the variants were given their compared form by
  // AddStrings. The conversion reads the text as UTF-8, so strings passed through here have to be
  // plain ASCII.
  for (const auto& string : strings) {
    if (string->source == nullptr) string->compared = QString::fromStdString(string->text).toUpper().toStdString();
  }
}

// Reads the kind stored in each row and uses it as an index into names, so the order of that array
// has to follow the values of VariantKind.
QStringList ShownKinds(QDialog& d) {
  QStringList kinds;
  const auto& list = Control<QListWidget>(d, "lstWord");
  const char* names[] = {"user", "added", "generated"};
  for (int row = 0; row < list.count(); ++row) kinds << names[list.item(row)->data(kVariantKindRole).toInt()];
  return kinds;
}

// How many pixels of the entry's row have `colour`, or nearly: the edges
// of smoothed letters blend with the background.
int PixelsOf(QListWidget& list, int row, const QColor& colour) {
  const QImage image = list.viewport()->grab().toImage();
  // Cut to the image, so that a row partly scrolled out of view never makes pixelColor read
  // outside it.
  const QRect rect = list.visualItemRect(list.item(row)) & image.rect();
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // Sum of the differences of the three channels, from 0 to 765. Against pure red, (230, 30,
      // 30) is 25 + 30 + 30 = 85 away and counts, while (225, 30, 30) is 90 away and does not.
      // Navy is 128 from black, so the two are never mistaken for each other.
      const int distance = std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                           std::abs(pixel.blue() - colour.blue());
      count += distance < 90;
    }
  }
  return count;
}

}  // namespace

// Qt Test runs each private slot as a test of its own, except initTestCase, which comes once
// before them, and colours_data, which feeds its rows to colours. Each test that opens dialogs
// builds its own DialogSession, so nothing carries over from one to the next.
class GenoaDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFonts(); }

  // Checked without showing the dialog, so these are the captions it has from its construction,
  // before a language file can replace them.
  void controls() {
    DialogSession s;
    TfrmGenoa& g = s.genoa;
    QCOMPARE(g.objectName(), QString("frmGenoa"));
    QCOMPARE(g.windowTitle(), QString("Genor"));
    QCOMPARE(g.size(), QSize(285, 383));
    const std::pair<const char*, const char*> buttons[] = {
        {"btnAdd", "&Ajouter"},     {"btnDel", "&Supprimer"}, {"btnSort", "&Tri inverse"}, {"btnSave", "Sau&ver"},
        {"btnAppend", "&Rajouter"}, {"OKBtn", "OK"},          {"CancelBtn", "Annuler"}};
    for (const auto& [name, caption] : buttons)
      QCOMPARE(Control<QPushButton>(g, name).text(), QString::fromUtf8(caption));
    QVERIFY(Control<QPushButton>(g, "OKBtn").isDefault());
    QCOMPARE(Control<QListWidget>(g, "lstWord").selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(g.findChild<QLabel*>("lblOccurrences")->text(), QString("Occurences :"));
  }

  void captionsFromTheLanguageWhenShown() {
    DialogSession s;
    // Each line names a dialog, a control and its caption. Where the dialog's own name stands in
    // the control's place, as in frmAddStr:frmAddStr, the caption is the window title.
    QVERIFY(
        s.process.language.ReadLanguage("Varlo:eng:English\r\nfrmGenoa:btnSort:\"&Reverse\":\"\"\r\n"
                                        "frmAddStr:frmAddStr:\"Add a string\":\"\"\r\n"));
    cArrowList strings;
    AddStrings(strings, {"a"}, {});
    QStringList captions;
    // The handler is entered once per dialog. The click on btnAdd opens the second dialog from
    // inside the first call, so the handler runs nested and must tell the two apart by object
    // name. Neither branch clicks OK, hence the false expected from Review.
    s.OnDialogs([&](QDialog& d) {
      if (d.objectName() == "frmAddStr") {
        captions << d.windowTitle();
        return;
      }
      captions << Control<QPushButton>(d, "btnSort").text();
      Click(d, "btnAdd");
    });
    QVERIFY(!s.genoa.Review(strings));
    QCOMPARE(captions, QStringList({"&Reverse", "Add a string"}));
  }

  void colours_data() {
    // The kind travels as an int and is cast back to VariantKind in colours().
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    const QColor navy(0, 0, 128);
    QTest::newRow("user's") << int(VariantKind::User) << false << QColor(Qt::red) << QColor(Qt::white);
    QTest::newRow("user's, selected") << int(VariantKind::User) << true << QColor(Qt::yellow) << navy;
    QTest::newRow("added") << int(VariantKind::Added) << false << QColor(Qt::blue) << QColor(Qt::white);
    QTest::newRow("added, selected") << int(VariantKind::Added) << true << QColor(0, 255, 255) << navy;
    QTest::newRow("generated") << int(VariantKind::Generated) << false << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("generated, selected") << int(VariantKind::Generated) << true << QColor(Qt::white) << navy;
  }
  void colours() {
    QFETCH(int, kind);
    QFETCH(bool, selected);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    const EntryColours colours = ColoursOf(static_cast<VariantKind>(kind), selected);
    QCOMPARE(colours.text, text);
    QCOMPARE(colours.background, background);
  }

  void showsTheStringsSortedAndColoured() {
    DialogSession s;
    cArrowList strings;
    // Sorted, these read HHH, III, LLL, MMM: a user's string at each end and the generated ones
    // between, which fixes the rows measured below.
    AddStrings(strings, {"mmm", "hhh"}, {{0, "LLL"}, {1, "III"}});
    CompareInUpperCase(strings);
    QStringList shown;
    QStringList kinds;
    QString count;
    int navy = 0, yellow = 0, red = 0, white = 0, black = 0;
    s.OnDialogs([&](QDialog& d) {
      shown = Lines(d);
      kinds = ShownKinds(d);
      count = Control<QLabel>(d, "lblCount").text();
      auto& list = Control<QListWidget>(d, "lstWord");
      // Only row 0 is selected, so it shows yellow on navy; rows 1 and 3 keep the black and the
      // red on white of unselected entries.
      list.item(0)->setSelected(true);  // "HHH", the user's
      yellow = PixelsOf(list, 0, Qt::yellow);
      navy = PixelsOf(list, 0, QColor(0, 0, 128));
      black = PixelsOf(list, 1, Qt::black);
      white = PixelsOf(list, 1, Qt::white);
      red = PixelsOf(list, 3, Qt::red);
      Click(d, "OKBtn");
    });
    QVERIFY(s.genoa.Review(strings));
    QCOMPARE(shown, QStringList({"HHH", "III", "LLL", "MMM"}));
    QCOMPARE(kinds, QStringList({"user", "generated", "generated", "user"}));
    QCOMPARE(count, QString("4"));
    // How many pixels a letter covers depends on the font, so the text colours need only be
    // present, and each background has to outnumber its text.
    QVERIFY2(red > 0 && yellow > 0 && black > 0, qPrintable(QString("%1 %2 %3").arg(red).arg(yellow).arg(black)));
    QVERIFY(navy > yellow);
    QVERIFY(white > black);
    // The user's strings stand again in the order they were entered.
    QCOMPARE(ComparedForms(strings), QStringList({"LLL", "MMM", "HHH", "III"}));
    QCOMPARE(Control<QListWidget>(s.genoa, "lstWord").count(), 0);
  }

  void deleteRemovesOnlyStringsWithASource() {
    DialogSession s;
    cArrowList strings;
    AddStrings(strings, {"a", "b"}, {{0, "A1"}, {0, "A2"}, {1, "B1"}});
    CompareInUpperCase(strings);
    QStringList afterMine;
    QStringList afterMixed;
    QString count;
    s.OnDialogs([&](QDialog& d) {
      auto& list = Control<QListWidget>(d, "lstWord");  // A A1 A2 B B1
      // Rows 0 and 3 are A and B, both the user's, so this first delete must leave all five rows.
      list.item(0)->setSelected(true);
      list.item(3)->setSelected(true);
      Click(d, "btnDel");
      afterMine = Lines(d);
      list.clearSelection();
      // The selection mixes both sorts: A has no source and stays, while A2 and B1 go.
      for (int row : {0, 2, 4}) list.item(row)->setSelected(true);  // A, A2, B1
      Click(d, "btnDel");
      afterMixed = Lines(d);
      count = Control<QLabel>(d, "lblCount").text();
      Click(d, "OKBtn");
    });
    QVERIFY(s.genoa.Review(strings));
    QCOMPARE(afterMine, QStringList({"A", "A1", "A2", "B", "B1"}));
    QCOMPARE(afterMixed, QStringList({"A", "A1", "B"}));
    QCOMPARE(count, QString("3"));
    QCOMPARE(ComparedForms(strings), QStringList({"A", "A1", "B"}));
    // The empty text in the middle is the surviving variant A1, which has only a compared form.
    QCOMPARE(Texts(strings), QStringList({"a", "", "b"}));
  }

  void reverseSortTurnsTheOrderRound() {
    DialogSession s;
    cArrowList strings;
    AddStrings(strings, {"b"}, {{0, "C"}, {0, "A"}, {0, "\xC9"}});
    CompareInUpperCase(strings);
    QStringList reversed;
    QStringList again;
    s.OnDialogs([&](QDialog& d) {
      Click(d, "btnSort");
      reversed = Lines(d);
      Click(d, "btnSort");
      again = Lines(d);
      // A third click leaves the list reversed when OK closes it, so the next showing proves that
      // the direction is reset and not merely left over.
      Click(d, "btnSort");
      Click(d, "OKBtn");
    });
    QVERIFY(s.genoa.Review(strings));
    // Byte order: É (0xC9) after every ASCII letter.
    QCOMPARE(reversed, QStringList({QString::fromUtf8("É"), "C", "B", "A"}));
    QCOMPARE(again, QStringList({"A", "B", "C", QString::fromUtf8("É")}));

    // Each showing starts ascending again.
    s.OnDialogs([&](QDialog& d) {
      again = Lines(d);
      Click(d, "OKBtn");
    });
    QVERIFY(s.genoa.Review(strings));
    QCOMPARE(again, QStringList({"A", "B", "C", QString::fromUtf8("É")}));
  }

  void addingAStringByHand() {
    DialogSession s;
    cArrowList strings;
    AddStrings(strings, {"m"}, {{0, "N"}});
    CompareInUpperCase(strings);
    // Raised from 0 so that the order given to the added string tells how it is reckoned: 5
    // follows the greatest order, 4, and not the size of the list, 2.
    strings[0]->order = 4;
    QStringList shown;
    QStringList kinds;
    QString typed;
    s.OnDialogs([&](QDialog& d) {
      if (d.objectName() == "frmAddStr") {
        auto& edit = Control<QLineEdit>(d, "edWord");
        QVERIFY(edit.text().isEmpty());
        QVERIFY(!Control<QCheckBox>(d, "chkExclude").isEnabled());
        // Letters are upper-cased as they are typed, but µ has to stay: its Unicode capital is
        // U+039C, which has no Latin-1 byte. The outer spaces remain in the field and are dropped
        // only from the string that is added; the inner one is kept.
        TypeKeys(edit, QString::fromUtf8(" zéa µ "));
        typed = edit.text();
        Choose(d, "pnlPlace", WordEnd);
        Click(d, "OKBtn");
        return;
      }
      // Reversed first, to show that a string added by hand takes its place in the current
      // direction, here above N and M, and not in ascending order.
      Click(d, "btnSort");
      Click(d, "btnAdd");
      shown = Lines(d);
      kinds = ShownKinds(d);
      Click(d, "OKBtn");
    });
    QVERIFY(s.genoa.Review(strings));
    QCOMPARE(typed, QString::fromUtf8(" ZÉA µ "));
    QCOMPARE(shown, QStringList({QString::fromUtf8("ZÉA µ"), "N", "M"}));
    QCOMPARE(kinds, QStringList({"added", "generated", "user"}));
    // The added string has the greatest order, so it is last once OK has put the list back in
    // order.
    const cArrow& added = *strings.back();
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, \xC9A would be read as a single escape.
    QVERIFY(added.text ==
            "Z\xC9"
            "A \xB5");
    QCOMPARE(added.compared, added.text);
    // A string added by hand is its own source. That makes it count as removable for Supprimer and
    // Annuler, and still tells it from a generated one, whose source is another string.
    QCOMPARE(added.source, &added);
    QCOMPARE(int(added.position), int(WordEnd));
    QVERIFY(!added.exclude);
    QCOMPARE(int(added.order), 5);
  }

  void addStringGivesNothingWhenBlankOrCancelled() {
    DialogSession s;
    s.OnDialogs([](QDialog& d) {
      Control<QLineEdit>(d, "edWord").setText("   ");
      Click(d, "OKBtn");
    });
    QVERIFY(!s.addString.Ask(s.ui));
    s.OnDialogs([](QDialog& d) {
      Control<QLineEdit>(d, "edWord").setText("MOT");
      Click(d, "CancelBtn");
    });
    QVERIFY(!s.addString.Ask(s.ui));
    s.OnDialogs([](QDialog& d) {
      auto& edit = Control<QLineEdit>(d, "edWord");
      // The same dialog is asked three times; MOT, typed before the cancel, must not come back.
      QVERIFY(edit.text().isEmpty());
      QCOMPARE(edit.maxLength(), 32);
      // Forty keys are sent and the field stops at 32, so the result is 32 capitals. No place is
      // chosen, which gives Anywhere.
      QTest::keyClicks(&edit, QString(40, 'a'));
      Click(d, "OKBtn");
    });
    const std::optional<AddedString> added = s.addString.Ask(s.ui);
    QVERIFY(added);
    QCOMPARE(QString::fromStdString(added->text), QString(32, 'A'));
    QCOMPARE(int(added->position), int(Anywhere));
  }

  void cancelRemovesEveryStringWithASource() {
    DialogSession s;
    cArrowList strings;
    AddStrings(strings, {"zz", "aa"}, {{0, "ZY"}, {1, "AB"}});
    CompareInUpperCase(strings);
    s.OnDialogs([](QDialog& d) {
      if (d.objectName() == "frmAddStr") {
        Control<QLineEdit>(d, "edWord").setText("HAND");
        Click(d, "OKBtn");
        return;
      }
      Click(d, "btnAdd");
      // Two of the user's, two variants and the one added by hand.
      QCOMPARE(Lines(d).size(), 5);
      Click(d, "CancelBtn");
    });
    QVERIFY(!s.genoa.Review(strings));
    // HAND goes with the variants, since it too has a source. The user's strings are back as
    // entered, zz before aa, though the list showed AA first.
    QCOMPARE(Texts(strings), QStringList({"zz", "aa"}));
    QCOMPARE(Control<QListWidget>(s.genoa, "lstWord").count(), 0);
  }

  void savedListsInTheThesaurusFormat() {
    DialogSession s;
    cArrowList strings;
    AddStrings(strings, {"b"}, {{0, "A"}, {0, "C"}});
    CompareInUpperCase(strings);
    const QString path = s.InFolder("variantes.the");
    // One answer for each time a file is asked for, in turn; nullopt stands for a cancelled file
    // dialog.
    s.ui.files = {path, path, std::nullopt};
    s.OnDialogs([](QDialog& d) {
      Click(d, "btnSave");
      // Reversed between the two writes, so the file shows which part came from which button: A B
      // C from Sauver, then C B A from Rajouter.
      Click(d, "btnSort");
      Click(d, "btnAppend");
      Click(d, "btnSave");  // cancelled: the file stays
      Click(d, "OKBtn");
    });
    QVERIFY(s.genoa.Review(strings));
    QCOMPARE(ReadFile(path), std::string("A\r\nB\r\nC\r\nC\r\nB\r\nA\r\n"));
    const QStringList saves = [&] {
      QStringList filters;
      for (const auto& call : s.ui.calls) {
        if (call.kind == Kind::SaveFile)
          filters << call.request.filter + "|" + call.request.defaultExtension + "|" + call.request.folder;
      }
      return filters;
    }();
    // The filter has bars of its own, so the default extension and the folder are simply the last
    // two pieces. Three equal entries show that Rajouter asks just as Sauver does, and that the
    // cancelled request was made too.
    const QString expected =
        "Thesaurus file (*.the)|*.the|Any file (*.*)|*.*|the|" + QString::fromStdString(s.process.programFolder);
    QCOMPARE(saves, QStringList({expected, expected, expected}));
    QVERIFY(s.ui.Texts(Kind::Warning).isEmpty());

    // Sauver replaces what Rajouter appended to.
    s.ui.files = {path};
    s.OnDialogs([](QDialog& d) {
      Click(d, "btnSave");
      Click(d, "OKBtn");
    });
    QVERIFY(s.genoa.Review(strings));
    QCOMPARE(ReadFile(path), std::string("A\r\nB\r\nC\r\n"));
  }

  void saveThatCannotBeWrittenIsTold() {
    DialogSession s;
    cArrowList strings;
    AddStrings(strings, {"a"}, {});
    CompareInUpperCase(strings);
    // The folder "absent" is not created, so the file cannot be opened for writing. Each button
    // must warn once, and the dialog must stay usable up to OK.
    const QString path = s.InFolder("absent/variantes.the");
    s.ui.files = {path, path};
    s.OnDialogs([](QDialog& d) {
      Click(d, "btnSave");
      Click(d, "btnAppend");
      Click(d, "OKBtn");
    });
    QVERIFY(s.genoa.Review(strings));
    const QString warning = QString::fromUtf8("Impossible d'écrire le fichier :\n") + path;
    QCOMPARE(s.ui.Texts(Kind::Warning), QStringList({warning, warning}));
  }

  void searchUnderGeneratedFromTheFindDialog() {
    DialogSession s;
    // Gives FOTO from PHOTO, the one variant expected in the review.
    s.process.genorRules.rules = {{1, "PH", "F", "1"}};
    s.process.genorRules.maxGenorLevel = 1;
    // The cast to unsigned char keeps the index from going negative for bytes above 127 where char
    // is signed.
    for (const char c : std::string_view(" ,"))
      s.process.rules.charClass[static_cast<unsigned char>(c)] = WordSeparator;
    s.process.rules.charClass['.'] = SentenceSeparator;
    for (const char c : std::string_view("\r\n"))
      s.process.rules.charClass[static_cast<unsigned char>(c)] = ParagraphSeparator;
    WriteFile(s.InFolder("doc.txt"), "Une foto, puis une photo et la fotographie.\r\n");
    QVERIFY(s.window.OpenDocument(s.InFolder("doc.txt").toStdString(), OpenOptions{.warn = false, .show = false}));
    s.window.ClearTargets();
    s.OnDialogs([](QDialog& d) {
      Control<QLineEdit>(d, "edWord").setText("photo");
      Choose(d, "pnlOrtho", Orthography::Generated);
      Click(d, "OKBtn");
    });
    QVERIFY(s.find.FindFromDialog(s.window));

    QStringList reviewed;
    QStringList kinds;
    // Starts as true so that the check below fails if the handler never runs.
    bool boundShown = true;
    s.OnDialogs([&](QDialog& d) {
      reviewed = Lines(d);
      kinds = ShownKinds(d);
      boundShown = Control<QLabel>(d, "lblBound").isVisible();
      Click(d, "CancelBtn");
    });
    SearchOutcome outcome = s.window.Search(s.genoa.ReviewStep(s.window), {});
    QVERIFY(outcome.cancelled);
    QCOMPARE(reviewed, QStringList({"FOTO", "PHOTO"}));
    QCOMPARE(kinds, QStringList({"generated", "user"}));
    QVERIFY(!boundShown);
    // Cancelling takes FOTO out of the request again and leaves no targets behind.
    QCOMPARE(Texts(s.window.SearchStrings()), QStringList{"photo"});
    QVERIFY(s.window.Targets().empty());

    // The same request is searched again and its variants are made afresh. FOTO is found in foto
    // and at the start of fotographie, and PHOTO in photo, hence three occurrences.
    s.OnDialogs([](QDialog& d) { Click(d, "OKBtn"); });
    outcome = s.window.Search(s.genoa.ReviewStep(s.window), {});
    QVERIFY(!outcome.cancelled);
    QCOMPARE(int(s.window.Targets().TotalOccurrences()), 3);
    QCOMPARE(Texts(s.window.SearchStrings()), QStringList{"photo"});
    // The Find dialog still shows the string it was given.
    s.OnDialogs([](QDialog& d) { QCOMPARE(Lines(d).size(), 0); });
    (void)s.find.FindFromDialog(s.window);
  }

  void variantsCutAtTheirBoundAreSaidAboveTheListAndInTheStatusLine() {
    DialogSession s;
    // The replacement contains the letter it replaces, so every result can be lengthened again and
    // the variants of a single "a" reach the bound.
    s.process.genorRules.rules = {{1, "A", "AA", "1"}};
    s.process.genorRules.maxGenorLevel = 1;
    WriteFile(s.InFolder("doc.txt"), "a\r\n");
    QVERIFY(s.window.OpenDocument(s.InFolder("doc.txt").toStdString(), OpenOptions{.warn = false, .show = false}));
    SearchRequest request;
    AppendString(request.strings, "a");
    request.SetOrthography(Orthography::Generated);
    request.generationLevel = 1;
    s.window.SetRequest(std::move(request));
    QString line;
    bool shown = false;
    s.OnDialogs([&](QDialog& d) {
      const auto& bound = Control<QLabel>(d, "lblBound");
      // Read inside the handler because isVisible is true only while the dialog itself is on
      // screen.
      shown = bound.isVisible();
      line = bound.text();
      Click(d, "OKBtn");
    });
    QVERIFY(!s.window.Search(s.genoa.ReviewStep(s.window), {}).cancelled);
    QVERIFY(shown);
    QCOMPARE(line, QString::fromUtf8("Variantes coupées à 4096 mots par chaîne"));
    // The status line is held as Latin-1 bytes, unlike the label's QString. Only its end is
    // compared, as other text may come before. The literal is split after \xE9 because the e that
    // follows is a hex digit.
    QVERIFY(
        s.sink.status.ends_with("  Variantes coup\xE9"
                                "es \xE0 4096 mots par cha\xEEne"));
  }
};

}  // namespace varlo::test

// Supplies main with the application object that widgets need. The .moc is included below because
// a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(varlo::test::GenoaDialogTest)
#include "genoa_dialog_test.moc"
