// The Find dialog: its controls at start and their enabling, the string
// buttons and the live string, position and exclusion, how the list follows
// the window that opens it, and what OK and Annuler leave in the request.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "dialog_session.h"
#include "ui/commands/find_string_list.h"
#include "ui/platform/ui_fonts.h"

namespace varlo::test {
namespace {

// Checks the Find dialog both directly, after Bind ties it to a window's search strings, and
// through FindFromDialog, where a handler given to OnDialogs works the modal dialog and the result
// tells OK from a refusal. Changes to the list, and to a string's position or exclusion, reach the
// bound window's strings at once, while the options and filters are stored in its request by OK.
// While the list is empty, the text typed is a live string: it is searched without being a line.
// Tests that read the strings must therefore bind or open the dialog first, and those that read
// options must go through OK.
void Type(TfrmFind& find, const char* utf8) { Control<QLineEdit>(find, "edWord").setText(QString::fromUtf8(utf8)); }

QListWidget& List(TfrmFind& find) { return Control<QListWidget>(find, "lstWord"); }

void AddLines(TfrmFind& find, const QStringList& lines) {
  // Goes through the box and the button so that lines and strings grow together. Pass distinct,
  // non-blank lines: btnAdd is disabled for others. Whatever the box held before is overwritten.
  for (const QString& line : lines) {
    Control<QLineEdit>(find, "edWord").setText(line);
    Click(find, "btnAdd");
  }
}

bool Enabled(TfrmFind& find, const char* name) { return Control(find, name).isEnabled(); }

QList<int> Positions(const cArrowList& strings) {
  QList<int> positions;
  // Keeps the order of the strings, so index k in the result is line k of the dialog's list.
  for (const auto& string : strings) positions << string->position;
  return positions;
}

}  // namespace

// Each test body has its own session. Within one, the dialog keeps its boxes and choices between
// openings, which several tests below depend on.
class FindDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFonts(); }

  // Looks at the dialog before it is bound or shown. Some states change on opening: the Thesaurus
  // button is enabled here but not once the dialog opens without a thesaurus.
  void controlsAtStart() {
    DialogSession s;
    TfrmFind& f = s.find;
    QCOMPARE(f.objectName(), QString("frmFind"));
    QCOMPARE(f.windowTitle(), QString("Recherche"));
    struct Expected {
      const char* name;
      const char* caption;
      bool enabled;
    };
    const Expected buttons[] = {{"btnAdd", "&Ajouter", false},   {"btnRepl", "&Remplacer", false},
                                {"btnDel", "&Supprimer", false}, {"btnThesaurus", "Thesaurus", true},
                                {"btnErase", "&Effacer", true},  {"OKBtn", "OK", false},
                                {"CancelBtn", "Annuler", true}};
    for (const Expected& b : buttons) {
      QCOMPARE(Control<QPushButton>(f, b.name).text(), QString::fromUtf8(b.caption));
      // The name is passed as the message because the loop shares one check, which could not tell
      // which button failed.
      QVERIFY2(Enabled(f, b.name) == b.enabled, b.name);
    }
    struct Box {
      const char* name;
      const char* caption;
      bool checked;
      bool enabled;
    };
    // "Toutes les chaînes" starts checked yet disabled, as the context is "Texte". It counts as
    // soon as another context is chosen.
    const Box boxes[] = {
        {"chkExclude", "Exclure", false, false},           {"chkSepar", "Ignore les séparateurs", true, true},
        {"chkAll", "Toutes les chaînes", true, false},     {"chkOrder", "Dans l'ordre", false, false},
        {"chkAsOrtho", "Comme l'orthographe", true, true}, {"chkSymbol", "affiche les symboles", true, true},
        {"chkCorpus", "Utiliser le corpus", false, true},  {"chkSvGenoa", "Sauver les générations", false, true},
        {"chkRightSort", "Tri à droite", false, true}};
    for (const Box& b : boxes) {
      const auto& box = Control<QCheckBox>(f, b.name);
      QCOMPARE(box.text(), QString::fromUtf8(b.caption));
      QVERIFY2(box.isChecked() == b.checked, b.name);
      QVERIFY2(box.isEnabled() == b.enabled, b.name);
    }
    struct Group {
      const char* name;
      QStringList items;
      int index;
      bool enabled;
    };
    // pnlResult starts at 1 but disabled, because "Comme l'orthographe" is checked: the result
    // form then comes from pnlOrtho, not from this index.
    const Group groups[] = {
        {"pnlPlace", {"Indifférente", "Début de mot", "Fin de mot", "Milieu de mot", "Mot entier"}, 0, true},
        {"pnlOrtho", {"Identique", "Majuscule", "Modifiée", "Générée"}, 2, true},
        {"pnlContext", {"Texte", "Mot", "Phrase", "Paragraphe"}, 0, true},
        {"pnlResult", {"Identique", "Majuscule", "Modifié"}, 1, false}};
    for (const Group& g : groups) {
      const auto& group = Control<RadioGroup>(f, g.name);
      QCOMPARE(group.Items(), g.items);
      QCOMPARE(group.ItemIndex(), g.index);
      QVERIFY2(group.isEnabled() == g.enabled, g.name);
    }
    QCOMPARE(Control<QSpinBox>(f, "udGenoa").value(), 1);
    QCOMPARE(Control<QSpinBox>(f, "udGenoa").minimum(), 1);
    QCOMPARE(Control<QLineEdit>(f, "txtGenoa").text(), QString("1"));
    // The generation level belongs to "Générée" (3), and the orthography starts at "Modifiée" (2).
    for (const char* name : {"udGenoa", "txtGenoa", "lblGenoa"}) QVERIFY2(!Enabled(f, name), name);
    QCOMPARE(Control<QLabel>(f, "lblGenoa").text(), QString::fromUtf8("niveau génération"));
    QVERIFY(Control<QLineEdit>(f, "edWord").text().isEmpty());
    QCOMPARE(List(f).count(), 0);
    QCOMPARE(List(f).currentRow(), -1);
    // Several lines, adjacent or not, can be selected, which deletion makes use of.
    QCOMPARE(List(f).selectionMode(), QAbstractItemView::ExtendedSelection);
  }

  void captionsFromTheLanguageWhenShown() {
    DialogSession s;
    QVERIFY(s.process.language.ReadLanguage(
        "Varlo:eng:English\r\nfrmFind:frmFind:\"Search\":\"\"\r\nfrmFind:btnAdd:\"&Add\":\"Add the string\"\r\n"
        "frmFind:pnlContext:\"Context\":\"\":\"Text\\r\\nWord\\r\\nSentence\\r\\nParagraph\\r\\n\"\r\n"));
    // Reading a language changes nothing on a dialog that is not shown; the captions are replaced
    // when it opens.
    QCOMPARE(Control<QPushButton>(s.find, "btnAdd").text(), QString("&Ajouter"));
    QString title;
    s.OnDialogs([&](QDialog& d) {
      title = d.windowTitle();
      QCOMPARE(Control<QPushButton>(d, "btnAdd").text(), QString("&Add"));
      QCOMPARE(Control<QPushButton>(d, "btnAdd").toolTip(), QString("Add the string"));
      QCOMPARE(Control<RadioGroup>(d, "pnlContext").Items(), QStringList({"Text", "Word", "Sentence", "Paragraph"}));
      // Replacing the group's items must not lose the chosen index.
      QCOMPARE(Control<RadioGroup>(d, "pnlContext").ItemIndex(), 0);
    });
    // The handler clicks no button, and a dialog that ends without OK answers false.
    QVERIFY(!s.find.FindFromDialog(s.window));
    QCOMPARE(title, QString("Search"));
  }

  void filtersComeFromTheRules() {
    DialogSession s;
    // The rule text holds é as the single byte 0xE9. The literal is split after it because a hex
    // escape takes as many hex digits as follow, and the "f" of "fixes" is one.
    s.process.rules.filterLines = {"A:Adverbes=MENT$",
                                   "P:Pr\xE9"
                                   "fixes=^PRE,^RE"};
    // Only the name is translated, the letter before it stays. "Préfixes" has no message and is
    // shown as the rules spell it.
    s.process.language.SetMessage("Adverbes", "Adverbs");
    s.find.FillFilters();
    QCOMPARE(Lines(s.find, "lstFilter"), QStringList({"A:Adverbs", QString::fromUtf8("P:Préfixes")}));
    const auto& list = Control<QListWidget>(s.find, "lstFilter");
    for (int row = 0; row < list.count(); ++row) QCOMPARE(list.item(row)->checkState(), Qt::Unchecked);
  }

  // Needs no window: enabling depends on the controls alone. Each rule is tried both ways, so that
  // a control switched on is also seen to switch off again.
  void enablingRules() {
    DialogSession s;
    TfrmFind& f = s.find;
    // Excluding, requiring all strings and keeping their order apply within a word, sentence or
    // paragraph, so "Texte" disables all three.
    Choose(f, "pnlContext", Context::Sentence);
    for (const char* name : {"chkExclude", "chkAll", "chkOrder"}) QVERIFY2(Enabled(f, name), name);
    Choose(f, "pnlContext", Context::Text);
    for (const char* name : {"chkExclude", "chkAll", "chkOrder"}) QVERIFY2(!Enabled(f, name), name);

    // It starts checked, so this click frees the choice of result form and the later one locks it
    // again.
    Click(f, "chkAsOrtho");
    QVERIFY(Enabled(f, "pnlResult"));
    // A modified result cannot show symbols; the request test below finds showSymbols false
    // whenever the form is 2.
    Choose(f, "pnlResult", ResultForm::Modified);
    QVERIFY(!Enabled(f, "chkSymbol"));
    Choose(f, "pnlResult", ResultForm::Identical);
    QVERIFY(Enabled(f, "chkSymbol"));
    Click(f, "chkAsOrtho");
    QVERIFY(!Enabled(f, "pnlResult"));

    Choose(f, "pnlOrtho", Orthography::Generated);
    for (const char* name : {"udGenoa", "txtGenoa", "lblGenoa"}) QVERIFY2(Enabled(f, name), name);
    Choose(f, "pnlOrtho", Orthography::Upper);
    for (const char* name : {"udGenoa", "txtGenoa", "lblGenoa"}) QVERIFY2(!Enabled(f, name), name);
  }

  void generationLevelRunsToTheHighestRule() {
    DialogSession s;
    s.process.genorRules.rules = {{1, "PH", "F", "1"}, {3, "Y", "I", "1"}};
    // Set by hand along with the rules, as they are placed directly in the structure here and this
    // value is what limits the arrows.
    s.process.genorRules.maxGenorLevel = 3;
    int maximum = 0;
    s.OnDialogs([&](QDialog& d) {
      auto& arrows = Control<QSpinBox>(d, "udGenoa");
      maximum = arrows.maximum();
      // From 1, five steps would reach 6; the box stops at 3 and the text field follows it.
      arrows.stepBy(5);
      QCOMPARE(Control<QLineEdit>(d, "txtGenoa").text(), QString("3"));
    });
    QVERIFY(!s.find.FindFromDialog(s.window));
    QCOMPARE(maximum, 3);
  }

  // OK needs a line or some typed text that is not blank. Ajouter needs text that, once trimmed,
  // is not yet a line: "  b " matches "b", while "ABC" differs from "abc". Remplacer needs the
  // same and a current line; Supprimer needs only the current line.
  void updateRule_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("remove");
    const QStringList ab{"a", "b"};
    QTest::newRow("nothing at all") << QStringList() << -1 << "" << false << false << false << false;
    QTest::newRow("typed, empty list") << QStringList() << -1 << "abc" << true << true << false << false;
    QTest::newRow("only blanks typed") << QStringList() << -1 << "   " << false << false << false << false;
    QTest::newRow("lines, nothing typed") << ab << -1 << "" << true << false << false << false;
    QTest::newRow("lines and a current one") << ab << 0 << "" << true << false << false << true;
    QTest::newRow("new text, a current line") << ab << 1 << "c" << true << true << true << true;
    QTest::newRow("new text, no current line") << ab << -1 << "c" << true << true << false << false;
    QTest::newRow("text of a line") << ab << 0 << "b" << true << false << false << true;
    QTest::newRow("text of a line with blanks") << ab << -1 << "  b " << true << false << false << false;
    QTest::newRow("differs only in case") << QStringList{"abc"} << 0 << "ABC" << true << true << true << true;
  }
  void updateRule() {
    QFETCH(QStringList, lines);
    QFETCH(int, current);
    QFETCH(QString, edit);
    QFETCH(bool, ok);
    QFETCH(bool, add);
    QFETCH(bool, replace);
    QFETCH(bool, remove);
    DialogSession s;
    TfrmFind& f = s.find;
    f.Bind(s.window);
    AddLines(f, lines);
    // Set after the lines, because adding one makes it current; -1 stands for no current line.
    List(f).setCurrentRow(current);
    // The box comes last, since AddLines writes to it and btnAdd empties it.
    Control<QLineEdit>(f, "edWord").setText(edit);
    QCOMPARE(Enabled(f, "OKBtn"), ok);
    QCOMPARE(Enabled(f, "btnAdd"), add);
    QCOMPARE(Enabled(f, "btnRepl"), replace);
    QCOMPARE(Enabled(f, "btnDel"), remove);
    QVERIFY(Enabled(f, "btnErase"));
    // Enter follows the default button: Ajouter while it is enabled, OK otherwise.
    QCOMPARE(Control<QPushButton>(f, "btnAdd").isDefault(), add);
    QCOMPARE(Control<QPushButton>(f, "OKBtn").isDefault(), !add);
  }

  // Enter has two meanings here. After "un" and "deux" it adds the line and empties the box, which
  // disables Ajouter and makes OK the default, so the third Enter closes the dialog.
  void enterAddsWhileAjouterIsEnabledThenConfirms() {
    DialogSession s;
    s.OnDialogs([](QDialog& d) {
      auto& edit = Control<QLineEdit>(d, "edWord");
      QTest::keyClicks(&edit, "un");
      QTest::keyClick(&edit, Qt::Key_Return);
      QTest::keyClicks(&edit, "deux");
      QTest::keyClick(&edit, Qt::Key_Return);
      // Checked before the last Enter, to show that the first two added lines without closing the
      // dialog.
      QCOMPARE(Lines(d), QStringList({"un", "deux"}));
      QVERIFY(d.isVisible());
      QTest::keyClick(&edit, Qt::Key_Return);
    });
    QVERIFY(s.find.FindFromDialog(s.window));
    QCOMPARE(Texts(s.window.SearchStrings()), QStringList({"un", "deux"}));
  }

  void liveString() {
    DialogSession s;
    TfrmFind& f = s.find;
    f.Bind(s.window);
    // A reference to the window's own list, so each check below sees the change just made in the
    // dialog.
    const cArrowList& strings = s.window.SearchStrings();
    Type(f, "ab");
    QCOMPARE(Texts(strings), QStringList{"ab"});
    QCOMPARE(QString::fromStdString(strings[0]->compared), QString("ab"));
    // Replaces the live string instead of adding a second, and without the blanks around it.
    Type(f, " abc ");
    QCOMPARE(Texts(strings), QStringList{"abc"});
    QCOMPARE(List(f).count(), 0);
    // An emptied box takes the live string away, leaving nothing to search and OK disabled.
    Type(f, "");
    QVERIFY(strings.empty());
    QVERIFY(!Enabled(f, "OKBtn"));
    Type(f, "x");
    // The live "x" becomes a line. It must not be stored twice, once as live string and once as
    // line.
    Click(f, "btnAdd");
    QCOMPARE(Lines(f), QStringList{"x"});
    QCOMPARE(Texts(strings), QStringList{"x"});
    QVERIFY(Control<QLineEdit>(f, "edWord").text().isEmpty());
    // With a line in the list, typed text is no longer live: "y" stays out of the strings until
    // Ajouter.
    Type(f, "y");
    QCOMPARE(Texts(strings), QStringList{"x"});
    Click(f, "btnAdd");
    QCOMPARE(Texts(strings), QStringList({"x", "y"}));
    // The added line becomes the current one and the sole selection, so a position chosen next
    // applies to it.
    QCOMPARE(List(f).currentRow(), 1);
    QCOMPARE(List(f).selectedItems().size(), 1);
  }

  void typingThenOkSearchesThatOneString() {
    DialogSession s;
    s.OnDialogs([](QDialog& d) {
      Control<QLineEdit>(d, "edWord").setText("mot");
      Click(d, "OKBtn");
    });
    QVERIFY(s.find.FindFromDialog(s.window));
    QCOMPARE(Texts(s.window.SearchStrings()), QStringList{"mot"});
    // The live string is searched as it is; OK does not turn it into a line.
    QCOMPARE(List(s.find).count(), 0);
  }

  void replaceKeepsPositionAndExclusion() {
    DialogSession s;
    TfrmFind& f = s.find;
    f.Bind(s.window);
    AddLines(f, {"un", "deux"});
    // chkExclude is disabled under "Texte", so a narrower context has to come first. The current
    // line is "deux", the last one added.
    Choose(f, "pnlContext", Context::Word);
    Choose(f, "pnlPlace", WordEnd);
    Click(f, "chkExclude");
    Type(f, "trois");
    // Changes text and compared form of the current string only; its position and exclusion must
    // survive.
    Click(f, "btnRepl");
    const cArrow& replaced = *s.window.SearchStrings()[1];
    QCOMPARE(QString::fromStdString(replaced.text), QString("trois"));
    QCOMPARE(QString::fromStdString(replaced.compared), QString("trois"));
    QCOMPARE(int(replaced.position), int(WordEnd));
    QVERIFY(replaced.exclude);
    QCOMPARE(Lines(f), QStringList({"un", "trois"}));
    // Unlike Ajouter, Remplacer leaves the text in the box. As it now equals a line, the button
    // disables itself.
    QCOMPARE(Control<QLineEdit>(f, "edWord").text(), QString("trois"));
    QVERIFY(!Enabled(f, "btnRepl"));
  }

  void deletingSelectedLinesRemovesExactlyTheirStrings() {
    DialogSession s;
    TfrmFind& f = s.find;
    f.Bind(s.window);
    AddLines(f, {"a", "b", "c", "d", "e"});
    // Gives each string a position equal to its row, 0 to 4, so the survivors can be recognised by
    // more than their text.
    for (int row = 0; row < 5; ++row) {
      List(f).setCurrentRow(row);
      Choose(f, "pnlPlace", row);
    }
    // Making a row current also selected it, so the selection is cleared before picking rows.
    List(f).clearSelection();
    // The rows are apart on purpose: once row 0 is gone "c" moves to row 1, so removing by the old
    // numbers in rising order would take the wrong strings.
    for (int row : {0, 2, 4}) List(f).item(row)->setSelected(true);
    Click(f, "btnDel");
    QCOMPARE(Lines(f), QStringList({"b", "d"}));
    QCOMPARE(Texts(s.window.SearchStrings()), QStringList({"b", "d"}));
    // Positions 1 and 3 belong to "b" and "d", which proves that the strings themselves stayed and
    // were not rebuilt from the lines.
    QCOMPARE(Positions(s.window.SearchStrings()), QList<int>({1, 3}));
    // After a deletion some remaining line is current and selected, so Supprimer can be used again
    // at once.
    QVERIFY(List(f).currentRow() >= 0);
    QVERIFY(List(f).currentItem()->isSelected());

    List(f).selectAll();
    Click(f, "btnDel");
    QCOMPARE(List(f).count(), 0);
    QCOMPARE(List(f).currentRow(), -1);
    QVERIFY(s.window.SearchStrings().empty());
    QVERIFY(!Enabled(f, "btnDel"));
    // With the list empty again, typing goes back to making a live string.
    Type(f, "neuf");
    QCOMPARE(Texts(s.window.SearchStrings()), QStringList{"neuf"});
  }

  void eraseEmptiesEverything() {
    DialogSession s;
    TfrmFind& f = s.find;
    f.Bind(s.window);
    AddLines(f, {"a", "b"});
    Choose(f, "pnlContext", Context::Word);
    Choose(f, "pnlPlace", WholeWord);
    Click(f, "chkExclude");
    Type(f, "c");
    // Moves the focus away from the box, so the next check proves that Effacer brings it back.
    Control<QPushButton>(f, "btnErase").setFocus();
    Click(f, "btnErase");
    QCOMPARE(f.focusWidget(), &Control<QLineEdit>(f, "edWord"));
    QCOMPARE(List(f).count(), 0);
    QVERIFY(Control<QLineEdit>(f, "edWord").text().isEmpty());
    // The position and exclusion shown must be reset too, or the next string would seem to have
    // those of an erased one.
    QCOMPARE(Control<RadioGroup>(f, "pnlPlace").ItemIndex(), 0);
    QVERIFY(!Control<QCheckBox>(f, "chkExclude").isChecked());
    QVERIFY(s.window.SearchStrings().empty());
    QVERIFY(!Enabled(f, "OKBtn"));
  }

  void thesaurusFillsTheList() {
    DialogSession s;
    bool enabledWithout = true;
    // No thesaurus is loaded, so the button must be disabled on opening although it is enabled at
    // construction.
    s.OnDialogs([&](QDialog& d) { enabledWithout = Enabled(static_cast<TfrmFind&>(d), "btnThesaurus"); });
    (void)s.find.FindFromDialog(s.window);
    QVERIFY(!enabledWithout);

    // Blanks around a word are trimmed and blank lines dropped, but repeats are kept: these five
    // lines give "un", "deux", "un".
    WriteFile(s.InFolder("mots.the"), "  un  \r\n\r\n \r\ndeux\r\nun\r\n");
    QVERIFY(s.window.Thesaurus().Load(s.InFolder("mots.the").toStdString()));
    s.OnDialogs([](QDialog& d) {
      auto& f = static_cast<TfrmFind&>(d);
      QVERIFY(Enabled(f, "btnThesaurus"));
      // A line, a position and typed text are all set beforehand, to show that the thesaurus
      // replaces the list and empties the box rather than adding to them.
      AddLines(f, {"avant"});
      Choose(f, "pnlPlace", WordStart);
      Type(f, "reste");
      Click(f, "btnThesaurus");
      Click(f, "OKBtn");
    });
    QVERIFY(s.find.FindFromDialog(s.window));
    QCOMPARE(Lines(s.find), QStringList({"un", "deux", "un"}));
    QCOMPARE(Texts(s.window.SearchStrings()), QStringList({"un", "deux", "un"}));
    // The new strings start at position 0; the WordStart chosen for "avant" does not pass to them.
    QCOMPARE(Positions(s.window.SearchStrings()), QList<int>({0, 0, 0}));
    QVERIFY(Control<QLineEdit>(s.find, "edWord").text().isEmpty());
  }

  // When there is exactly one string, a position applies to it even with no current line, whether
  // it is the live string or the only line in the list.
  void positionOfTheOnlyStringWithoutCurrentLine() {
    DialogSession s;
    TfrmFind& f = s.find;
    f.Bind(s.window);
    Type(f, "seul");
    Choose(f, "pnlPlace", WholeWord);
    QCOMPARE(Positions(s.window.SearchStrings()), QList<int>{WholeWord});

    AddLines(f, {"a"});
    List(f).setCurrentRow(-1);
    Choose(f, "pnlPlace", WordStart);
    QCOMPARE(Positions(s.window.SearchStrings()), QList<int>{WordStart});
  }

  void placeChangesOnlyTheCurrentString() {
    DialogSession s;
    TfrmFind& f = s.find;
    f.Bind(s.window);
    AddLines(f, {"a", "b", "c"});
    Choose(f, "pnlContext", Context::Word);
    List(f).setCurrentRow(1);
    // Selecting all the lines keeps row 1 current. The position must go to the current string
    // alone, not to the selection.
    List(f).selectAll();
    Choose(f, "pnlPlace", WordMiddle);
    Click(f, "chkExclude");
    const cArrowList& strings = s.window.SearchStrings();
    QCOMPARE(Positions(strings), QList<int>({0, WordMiddle, 0}));
    QVERIFY(!strings[0]->exclude && strings[1]->exclude && !strings[2]->exclude);

    // Moving to a line shows that string's own position and exclusion in the controls, which must
    // not be taken for a choice by the user and written back.
    List(f).setCurrentRow(0);
    QCOMPARE(Control<RadioGroup>(f, "pnlPlace").ItemIndex(), 0);
    QVERIFY(!Control<QCheckBox>(f, "chkExclude").isChecked());
    List(f).setCurrentRow(1);
    QCOMPARE(Control<RadioGroup>(f, "pnlPlace").ItemIndex(), int(WordMiddle));
    QVERIFY(Control<QCheckBox>(f, "chkExclude").isChecked());
    // Showing a string's place changed no other string.
    QCOMPARE(Positions(strings), QList<int>({0, WordMiddle, 0}));
    QVERIFY(!strings[0]->exclude);

    // With three strings and no current line there is nothing to apply the position to, so the
    // choice changes none of them.
    List(f).setCurrentRow(-1);
    Choose(f, "pnlPlace", WholeWord);
    QCOMPARE(Positions(strings), QList<int>({0, WordMiddle, 0}));
  }

  void okBuildsFiltersNamesAndOrder() {
    DialogSession s;
    s.process.rules.filterLines = {"A:Adverbes=MENT$", "P:Prefixes=^PRE,^RE", "N:Noms=TION$"};
    s.find.FillFilters();
    // A filter left from earlier, which OK must replace and not extend.
    s.window.SetFilters({{"OLD", AnchorNone}}, "");
    s.OnDialogs([](QDialog& d) {
      auto& f = static_cast<TfrmFind&>(d);
      AddLines(f, {"un", "deux", "trois"});
      auto& filters = Control<QListWidget>(f, "lstFilter");
      // Checked in reverse order: the names still come out in list order, "P:Prefixes, N:Noms".
      filters.item(2)->setCheckState(Qt::Checked);
      filters.item(1)->setCheckState(Qt::Checked);
      Click(f, "OKBtn");
    });
    QVERIFY(s.find.FindFromDialog(s.window));
    const SearchRequest& request = s.window.Request();
    QCOMPARE(QString::fromStdString(request.filterNames), QString("P:Prefixes, N:Noms"));
    // Prefixes gives two patterns and Noms one. The ^ or $ sign becomes the anchor and is removed
    // from the pattern, so "^PRE" is stored as "PRE" with AnchorStart.
    QCOMPARE(int(request.filters.size()), 3);
    QCOMPARE(QString::fromStdString(request.filters[0].pattern), QString("PRE"));
    QCOMPARE(int(request.filters[0].anchor), int(AnchorStart));
    QCOMPARE(QString::fromStdString(request.filters[1].pattern), QString("RE"));
    QCOMPARE(QString::fromStdString(request.filters[2].pattern), QString("TION"));
    QCOMPARE(int(request.filters[2].anchor), int(AnchorEnd));
    // OK numbers the strings in list order, 0 to 2.
    for (int k = 0; k < 3; ++k) QCOMPARE(int(request.strings[k]->order), k);

    // Nothing checked the next time: no filter, no name.
    s.OnDialogs([](QDialog& d) {
      auto& filters = Control<QListWidget>(d, "lstFilter");
      // The check marks survive between openings, so they have to be cleared by hand before OK can
      // leave no filter.
      for (int row = 0; row < filters.count(); ++row) filters.item(row)->setCheckState(Qt::Unchecked);
      Click(d, "OKBtn");
    });
    QVERIFY(s.find.FindFromDialog(s.window));
    QVERIFY(s.window.Request().filters.empty());
    QVERIFY(s.window.Request().filterNames.empty());
  }

  // The first five columns are what the handler chooses, the last four what the request must hold.
  void optionFields_data() {
    QTest::addColumn<int>("orthography");
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("asOrthography");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("order");
    QTest::addColumn<bool>("allStrings");
    QTest::addColumn<bool>("inOrder");
    QTest::addColumn<int>("resultForm");
    QTest::addColumn<bool>("showSymbols");
    // "Toutes les chaînes" is checked from the start.
    QTest::newRow("as they start") << 2 << 0 << true << 1 << false << false << false << 2 << false;
    // The order box stays checked when the context goes back to "Texte", but inOrder and
    // allStrings must still be false there.
    QTest::newRow("Texte ignores a checked order") << 2 << 0 << true << 1 << true << false << false << 2 << false;
    QTest::newRow("Phrase keeps all and order") << 2 << 2 << true << 1 << true << true << true << 2 << false;
    // There is no generated result form, so orthography 3 gives form 2, the modified one, when the
    // result follows the orthography.
    QTest::newRow("Générée reads as Modifié") << 3 << 0 << true << 0 << false << false << false << 2 << false;
    // The result index 2 is ignored because the form follows the orthography, giving 1, and
    // symbols stay shown.
    QTest::newRow("Majuscule keeps symbols") << 1 << 0 << true << 2 << false << false << false << 1 << true;
    QTest::newRow("Identique as the orthography") << 0 << 1 << true << 2 << false << true << false << 0 << true;
    QTest::newRow("chosen Identique") << 2 << 0 << false << 0 << false << false << false << 0 << true;
    // Here the form is chosen freely: 2 overrides the upper orthography, and the modified form
    // turns symbols off.
    QTest::newRow("chosen Modifié drops symbols") << 1 << 0 << false << 2 << false << false << false << 2 << false;
  }
  void optionFields() {
    QFETCH(int, orthography);
    QFETCH(int, context);
    QFETCH(bool, asOrthography);
    QFETCH(int, result);
    QFETCH(bool, order);
    QFETCH(bool, allStrings);
    QFETCH(bool, inOrder);
    QFETCH(int, resultForm);
    QFETCH(bool, showSymbols);
    DialogSession s;
    // The arrows stop at the highest rule level, so without this the level 4 set below would be
    // cut down.
    s.process.genorRules.maxGenorLevel = 4;
    s.OnDialogs([&](QDialog& d) {
      Control<QLineEdit>(d, "edWord").setText("mot");
      Choose(d, "pnlOrtho", orthography);
      // The box starts checked, so one click is what makes the result choice count.
      if (!asOrthography) Click(d, "chkAsOrtho");
      // Chosen even while the group is disabled, to prove that its index has no effect then.
      Choose(d, "pnlResult", result);
      if (order) {
        // Checked while it could be, then left checked when the context goes back.
        Choose(d, "pnlContext", Context::Word);
        Click(d, "chkOrder");
      }
      Choose(d, "pnlContext", context);
      if (static_cast<Orthography>(orthography) == Orthography::Generated) Control<QSpinBox>(d, "udGenoa").setValue(4);
      // Each of these three clicks flips the starting state: separators go from checked to not,
      // the other two from unchecked to checked.
      Click(d, "chkSepar");
      Click(d, "chkSvGenoa");
      Click(d, "chkRightSort");
      Click(d, "OKBtn");
    });
    QVERIFY(s.find.FindFromDialog(s.window));
    const SearchRequest& r = s.window.Request();
    QCOMPARE(int(r.orthography), orthography);
    // The orthographies build on each other: 1 sets upperCase, 2 adds substitute and 3 adds
    // generate, while 0 sets none of them and is the one that keeps symbols in the comparison.
    QCOMPARE(r.upperCase, orthography > 0);
    QCOMPARE(r.substitute, orthography > 1);
    QCOMPARE(r.generate, orthography == 3);
    QCOMPARE(r.skipSymbols, orthography != 0);
    QCOMPARE(int(r.context), context);
    QCOMPARE(r.allStrings, allStrings);
    QCOMPARE(r.inOrder, inOrder);
    QCOMPARE(r.resultAsOrthography, asOrthography);
    QCOMPARE(int(r.resultForm), resultForm);
    QCOMPARE(r.showSymbols, showSymbols);
    QCOMPARE(r.generationLevel, static_cast<Orthography>(orthography) == Orthography::Generated ? 4 : 1);
    QVERIFY(!r.ignoreSeparators);
    QVERIFY(r.saveGenerations);
    QVERIFY(r.rightSort);
    QVERIFY(!r.useCorpus);
  }

  void corpusChoice() {
    DialogSession s;
    WriteFile(s.InFolder("doc.txt"), "texte\r\n");
    // The corpus file names its documents by path, one on a line.
    WriteFile(s.InFolder("liste.cor"), s.InFolder("doc.txt").toStdString() + "\r\n");
    QVERIFY(s.process.corpus.Load(s.InFolder("liste.cor").toStdString()));
    bool checkedWithoutDocument = false;
    bool enabled = false;
    s.OnDialogs([&](QDialog& d) {
      // With a corpus and no open document the box is checked on opening, without any click.
      checkedWithoutDocument = Control<QCheckBox>(d, "chkCorpus").isChecked();
      enabled = Control<QCheckBox>(d, "chkCorpus").isEnabled();
      Control<QLineEdit>(d, "edWord").setText("mot");
      Click(d, "OKBtn");
    });
    QVERIFY(s.find.FindFromDialog(s.window));
    QVERIFY(checkedWithoutDocument);
    QVERIFY(enabled);
    QVERIFY(s.window.Request().useCorpus);

    // With a document open, the user may turn the corpus off again.
    QVERIFY(s.window.OpenDocument(s.InFolder("doc.txt").toStdString(), OpenOptions{.warn = false, .show = false}));
    s.OnDialogs([](QDialog& d) {
      // The box is still checked from the first search, so a single click clears it.
      Click(d, "chkCorpus");
      QVERIFY(!Control<QCheckBox>(d, "chkCorpus").isChecked());
      Click(d, "OKBtn");
    });
    QVERIFY(s.find.FindFromDialog(s.window));
    QVERIFY(!s.window.Request().useCorpus);
  }

  void cancelKeepsTheStringsAndNothingElse() {
    DialogSession s;
    s.process.rules.filterLines = {"A:Adverbes=MENT$"};
    s.find.FillFilters();
    s.OnDialogs([](QDialog& d) {
      AddLines(static_cast<TfrmFind&>(d), {"un"});
      Click(d, "OKBtn");
    });
    QVERIFY(s.find.FindFromDialog(s.window));
    // A reference to the window's request, read again after the second dialog to see what Annuler
    // let through.
    const SearchRequest& r = s.window.Request();
    QCOMPARE(int(r.orthography), int(Orthography::Modified));

    s.OnDialogs([](QDialog& d) {
      // Changes strings, options and a filter before Annuler. The added and replaced strings stay
      // because they went to the window at once; the rest would have been stored by OK.
      auto& f = static_cast<TfrmFind&>(d);
      AddLines(f, {"deux"});
      List(f).setCurrentRow(0);
      Type(f, "premier");
      Click(f, "btnRepl");
      Choose(f, "pnlOrtho", Orthography::Identical);
      Choose(f, "pnlContext", Context::Paragraph);
      Click(f, "chkRightSort");
      Control<QListWidget>(f, "lstFilter").item(0)->setCheckState(Qt::Checked);
      Click(f, "CancelBtn");
    });
    QVERIFY(!s.find.FindFromDialog(s.window));
    QCOMPARE(Texts(r.strings), QStringList({"premier", "deux"}));
    QCOMPARE(int(r.orthography), int(Orthography::Modified));
    QCOMPARE(int(r.context), int(Context::Text));
    QVERIFY(!r.rightSort);
    QVERIFY(r.filters.empty());
    QVERIFY(r.filterNames.empty());
    // The dialog itself keeps what the user left in it.
    QCOMPARE(Control<RadioGroup>(s.find, "pnlOrtho").ItemIndex(), int(Orthography::Identical));
  }

  void listFollowsTheWindowThatOpensIt() {
    DialogSession s;
    // Shares the process and the sink with the first window but has its own search strings.
    WindowCore other(s.process, s.sink);
    TfrmFind& f = s.find;
    f.Bind(s.window);
    AddLines(f, {"a", "b"});
    // The list has two lines, so this text is not live; it merely waits in the box while the
    // dialog changes windows.
    Type(f, "tapé");
    f.Release();

    AppendString(other.SearchStrings(), "x");
    AppendString(other.SearchStrings(), "y");
    // Binding rebuilds the lines from the new window's strings and keeps the text in the box,
    // without adding it to strings that already exist.
    f.Bind(other);
    QCOMPARE(Lines(f), QStringList({"x", "y"}));
    QCOMPARE(Control<QLineEdit>(f, "edWord").text(), QString::fromUtf8("tapé"));
    QCOMPARE(Texts(other.SearchStrings()), QStringList({"x", "y"}));
    Click(f, "btnAdd");
    QCOMPARE(Texts(other.SearchStrings()), QStringList({"x", "y", QString::fromUtf8("tapé")}));
    // Adding for one window must not touch the strings of the window bound before.
    QCOMPARE(Texts(s.window.SearchStrings()), QStringList({"a", "b"}));

    f.Bind(s.window);
    QCOMPARE(Lines(f), QStringList({"a", "b"}));

    // A window without strings makes what the box holds its live string.
    WindowCore empty(s.process, s.sink);
    // Typed while still bound to the first window, whose lines keep it from becoming live there.
    Type(f, "vivant");
    f.Bind(empty);
    QCOMPARE(List(f).count(), 0);
    QCOMPARE(Texts(empty.SearchStrings()), QStringList{"vivant"});

    // Strings reordered behind the dialog's back are shown as they now stand.
    std::swap(s.window.SearchStrings()[0], s.window.SearchStrings()[1]);
    // Binding the same window again must still compare the lines with the strings, as their number
    // alone would not show the swap.
    f.Bind(s.window);
    QCOMPARE(Lines(f), QStringList({"b", "a"}));
  }

  // Tries the list functions without a dialog. Lines and strings are in step when they agree one
  // for one and in order, or when there are no lines and the single string equals the box.
  void stringListHelpers() {
    cArrowList strings;
    FollowEditBox(strings, "");
    // Even an empty text puts one string into an empty list; with no text it counts as the live
    // string, so it gives no line.
    QCOMPARE(int(strings.size()), 1);
    QVERIFY(LinesOfStrings(strings).empty());
    QVERIFY(LinesShowStrings({}, strings, ""));
    QVERIFY(!LinesShowStrings({}, strings, "a"));
    // The single string follows the box: its text changes to "a" and no second one is added.
    FollowEditBox(strings, "a");
    QVERIFY(LinesShowStrings({}, strings, "a"));
    QVERIFY(!LinesShowStrings({"a"}, {}, ""));
    AppendString(strings, "b");
    // From two strings on, the lines decide and the text in the box no longer matters.
    QVERIFY(LinesShowStrings({"a", "b"}, strings, "zz"));
    QVERIFY(!LinesShowStrings({"a"}, strings, ""));
    QVERIFY(!LinesShowStrings({"b", "a"}, strings, ""));
    // A repeated row is removed once and a row past the end is ignored: of rows 1, 1 and 7 only
    // "b" goes.
    RemoveLines(strings, {1, 1, 7});
    QCOMPARE(Texts(strings), QStringList{"a"});
  }
};

}  // namespace varlo::test

// Runs the slots above under an application object, which has to exist before the first dialog is
// built.
QTEST_MAIN(varlo::test::FindDialogTest)
#include "find_dialog_test.moc"
