// The target grid and its commands: sorts and the title presses, selection
// and stepping with the commands they enable, moving from row to row,
// copy, cut, delete and select-all, the target under the caret, the
// context on Shift and a click, the red occurrences, the grid's drawing,
// and the menu items and buttons bound to all of it.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/process.h"
#include "app/window_core.h"
#include "orthography/rules_file.h"
#include "scripted_desktop.h"
#include "search/document_label.h"
#include "search/target_order.h"
#include "ui/commands/target_command_binding.h"
#include "ui/commands/target_commands.h"
#include "ui/forms/main_menus.h"
#include "ui/forms/main_toolbar.h"
#include "ui/platform/ui_fonts.h"
#include "ui/widgets/target_grid.h"
#include "ui/widgets/target_grid_delegate.h"
#include "ui/widgets/target_table_model.h"
#include "ui/widgets/text_pane_widget.h"

namespace varlo {
namespace {

using Range = std::pair<int, int>;  // start, length in view positions

constexpr char kOpenDocument[] = VARLO_FIXTURES_DIR "/grid/chats.txt";
// Computed from the path because the fixture folder differs from build to build. A target added
// under this label counts as one of the open document's; the highlight and caret tests rest on
// that.
const std::string kOpenLabel = DocumentLabel(kOpenDocument);
// Stands for a document that is not open. The part before the bar, lettres.txt, is what the
// document column shows.
constexpr char kOtherLabel[] = "lettres.txt | /corpus/";

// A main text pane that remembers what it was asked to show.
class RecordingPane final : public TextPane {
 public:
  // The text is dropped, so this pane checks no position against it and a test can place
  // occurrences wherever it likes, even past the end of the fixture.
  void SetPlainText(std::string_view) override {}
  void Clear() override {}
  void AppendLine(std::string_view) override {}
  void SetVisible(bool visible) override { shown = visible; }
  // A colour laid over the whole text hides what was painted before, so the red list starts
  // afresh. A test can therefore put a stray range in `red` and see from its absence that a
  // repaint began here.
  void ColourAll(TextColour colour) override {
    base = colour;
    red.clear();
  }
  // Black ranges leave no entry, but a range of either colour painted while the pane is visible
  // raises colouredWhileShown, which nothing lowers again.
  void ColourRange(int start, int length, TextColour colour) override {
    if (colour == TextColour::Red) red.emplace_back(start, length);
    if (shown) colouredWhileShown = true;
  }
  void Select(int start, int length) override { selection = {start, length}; }
  [[nodiscard]] int SelectionStart() const override { return selection.first; }
  [[nodiscard]] int SelectionLength() const override { return selection.second; }

  TextColour base = TextColour::Black;
  std::vector<Range> red;  // painted since the last ColourAll, in order
  bool shown = true;
  bool colouredWhileShown = false;
  Range selection{0, 0};
};

// The context defaults to an empty range at 0; the Shift-click test is the one that gives it real
// values.
cStart Occurrence(int start, int length, int contextStart = 0, int contextLength = 0) {
  cStart o;
  o.start = start;
  o.length = length;
  o.contextStart = contextStart;
  o.contextLength = contextLength;
  return o;
}

// One window's core with its pane, grid and commands, a document open.
struct Window {
  // The pane is attached before the document opens, so the core already has its view while
  // loading. A constructor cannot report a failed check to Qt Test, hence qFatal when the fixture
  // will not open.
  Window() {
    core.Document().view = &pane;
    if (!core.OpenWindowDocument(kOpenDocument, OpenOptions{.warn = true, .show = false})) {
      qFatal("cannot open %s", kOpenDocument);
    }
    // The columns take 38 + 150 + 137 = 325 of the 360 pixels, and the title with five rows of 17
    // takes 102 of the 300, so the cells that tests click or grab are in view without scrolling.
    grid.resize(360, 300);
  }

  // Replaces the occurrences of a target that already exists under this label and key rather than
  // adding to them. With no label the target counts as the open document's while one is open.
  void Add(std::string_view key, std::vector<cStart> starts, std::string_view label = {}) {
    core.ChangeTargets([&](cTargetList& targets) {
      bool created = false;
      targets.FindOrAdd(label, key, created).starts = std::move(starts);
    });
  }
  // Targets A (2 occurrences), B (1), C (5), D (3), E (4), shown as a
  // search leaves them.
  void AddFive() {
    // The counts 2, 1, 5, 3 and 4 all differ, so sorting by count has no ties and gives B A D E C,
    // unlike the key order. The 15 starts run 0, 10, 20 up to 140, so a selected position names
    // its occurrence: 40 is the second of C.
    Add("A", {Occurrence(0, 1), Occurrence(10, 1)});
    Add("B", {Occurrence(20, 1)});
    Add("C", {Occurrence(30, 1), Occurrence(40, 1), Occurrence(50, 1), Occurrence(60, 1), Occurrence(70, 1)});
    Add("D", {Occurrence(80, 1), Occurrence(90, 1), Occurrence(100, 1)});
    Add("E", {Occurrence(110, 1), Occurrence(120, 1), Occurrence(130, 1), Occurrence(140, 1)});
    commands.ShowSearchTargets(SortKeyUp);
  }

  // Mouse clicks and focus need a window that is really on screen. The result must go through
  // QVERIFY, so that a test stops here and not at a puzzling later check.
  [[nodiscard]] bool Show() {
    grid.show();
    return QTest::qWaitForWindowExposed(&grid);
  }
  // Grid rows count the title as row 0 and targets from 1, while the model counts targets from 0;
  // hence row - 1.
  [[nodiscard]] QString Cell(int row, int column) const {
    const TargetTableModel& model = grid.Targets();
    return model.data(model.index(row - 1, column), Qt::DisplayRole).toString();
  }
  // RowCount includes the title row, so five targets give 6 and the loop runs from 1 to 5.
  [[nodiscard]] QString Keys() const {
    QStringList keys;
    for (int row = 1; row < grid.RowCount(); ++row) keys << Cell(row, TargetTableModel::TextColumn);
    return keys.join(' ');
  }
  // The point is in viewport coordinates, so clicks at it must be sent to grid.viewport() and not
  // to the grid.
  [[nodiscard]] QPoint RowCentre(int row) const {
    return grid.visualRect(grid.Targets().index(row - 1, TargetTableModel::TextColumn)).center();
  }
  void PressTitle(int column) {
    QHeaderView* header = grid.horizontalHeader();
    // Aims at the middle of the section, away from its edges, where a header may take a press as
    // the start of a resize. 8 is half the title's height of 17.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 8);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }

  // The order of these members matters: they are built from top to bottom, and the core needs the
  // process and sink, the grid the core's targets, the commands both core and grid. Destruction
  // runs the other way, so the commands go first.
  Process process;
  test::RecordingSink sink;
  WindowCore core{process, sink};
  RecordingPane pane;
  TargetGrid grid{core.Targets(), process.language};
  TargetCommands commands{core, grid};
};

// Gives the states that are on as words in a fixed order, so one string comparison checks all nine
// and a failure shows which differ. With everything off the result is empty.
QString Describe(const TargetCommandStates& s) {
  QStringList on;
  const std::pair<bool, const char*> states[] = {
      {s.haveTargets, "targets"}, {s.lineUp, "up"},     {s.lineDown, "down"},
      {s.first, "first"},         {s.previous, "prev"}, {s.next, "next"},
      {s.last, "last"},           {s.openHere, "here"}, {s.openElsewhere, "elsewhere"}};
  for (const auto& [state, name] : states) {
    if (state) on << name;
  }
  return on.join(' ');
}

// The dark pixels of a cell's text in its left and right thirds.
std::pair<int, int> InkAtEdges(const QImage& image, const QRect& cell) {
  int left = 0;
  int right = 0;
  // The margins leave out the cell's border and grid lines, which would otherwise count as ink.
  for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y) {
    for (int x = cell.left() + 1; x < cell.right() - 1; ++x) {
      if (qGray(image.pixel(x, y)) > 128) continue;
      // The middle third counts for neither side. In a cell 150 wide, offsets 1 to 49 are left and
      // 100 to 147 are right, so a short key drawn at one edge leaves the other count at 0.
      if (x < cell.left() + cell.width() / 3) ++left;
      if (x > cell.right() - cell.width() / 3) ++right;
    }
  }
  return {left, right};
}

}  // namespace

// Qt Test runs the private slots as tests in the order they are declared, and a slot ending in
// _data supplies the rows for the one it is named after. Each test builds its own core, grid and
// commands, so nothing carries over but the clipboard, which belongs to the application. A failed
// check returns from its slot at once.
class TargetGridTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once ahead of the tests, so each grid is built and drawn after the fonts are installed.
  void initTestCase() { InstallFonts(); }

  void gridHasItsColumnsRowsAndTitles() {
    Window w;
    QCOMPARE(w.grid.objectName(), QString("grdTarget"));
    QCOMPARE(w.grid.columnWidth(0), 38);
    QCOMPARE(w.grid.columnWidth(1), 150);
    QCOMPARE(w.grid.columnWidth(2), 137);
    QCOMPARE(w.grid.verticalHeader()->defaultSectionSize(), 17);
    QCOMPARE(w.grid.horizontalHeader()->height(), 17);
    QCOMPARE(w.grid.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(w.grid.selectionMode(), QAbstractItemView::ContiguousSelection);
    // A grid without targets still counts its title row, and no command is available.
    QCOMPARE(w.grid.RowCount(), 1);
    QCOMPARE(Describe(w.commands.States()), QString());

    // The message is set after the grid was built, so the title can only come out as "Text" if the
    // model looks it up when asked and not at construction.
    w.process.language.SetMessage("Texte", "Text");
    const TargetTableModel& model = w.grid.Targets();
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("#"));
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Text"));
    QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Document"));
  }

  void cellsShowCountKeyAndFileName() {
    Window w;
    // The key holds É as the single byte C9, and the cell must show it as Unicode. A hex escape
    // runs on over any hex digits, so it may be followed directly by V but not by a letter from A
    // to F.
    w.Add("CH\xC9VAL", {Occurrence(0, 6), Occurrence(9, 6)}, kOtherLabel);
    w.Add("ROI", {Occurrence(20, 3)});
    w.commands.ShowSearchTargets(SortKeyUp);
    // ROI comes first although C sorts before R: the rows are grouped by label, and ROI's empty
    // label precedes that of lettres.txt.
    QCOMPARE(w.grid.RowCount(), 3);
    QCOMPARE(w.Cell(1, 0), QString("1"));
    QCOMPARE(w.Cell(1, 1), QString("ROI"));
    QCOMPARE(w.Cell(1, 2), QString());
    QCOMPARE(w.Cell(2, 0), QString("2"));
    QCOMPARE(w.Cell(2, 1), QString::fromUtf8("CHÉVAL"));
    QCOMPARE(w.Cell(2, 2), QString("lettres.txt"));
  }

  void searchShowsKeyOrderAndRedOccurrences_data() {
    QTest::addColumn<bool>("rightSort");
    QTest::addColumn<int>("sortCode");
    QTest::addColumn<QString>("keys");
    QTest::newRow("key order") << false << int(SortKeyUp) << "CHAT CHATS";
    // Compared from the last letter, CHATS comes before CHAT because S precedes T.
    QTest::newRow("key from the right") << true << int(SortRightKeyUp) << "CHATS CHAT";
  }
  // Runs a real search over a real text widget instead of the recording pane, so the colours are
  // read back from the characters themselves.
  void searchShowsKeyOrderAndRedOccurrences() {
    QFETCH(bool, rightSort);
    QFETCH(int, sortCode);
    QFETCH(QString, keys);
    Process process;
    test::RecordingSink sink;
    WindowCore core(process, sink);
    QVERIFY(LoadRules(process.rules, VARLO_FIXTURES_DIR "/grid/grid.rul"));
    TextPaneWidget text;
    core.Document().view = &text;
    QVERIFY(core.OpenWindowDocument(VARLO_FIXTURES_DIR "/grid/chats.txt", OpenOptions{.warn = true, .show = true}));
    TargetGrid grid(core.Targets(), process.language);
    TargetCommands commands(core, grid);

    FindDialogChoices choices;
    choices.rightSort = rightSort;
    // The choices must be applied before the search, since the right-sort choice decides the sort
    // code that the outcome carries to ShowSearchTargets.
    core.ApplyFindChoices(choices, false);
    core.SearchStrings().push_back(std::make_unique<cArrow>());
    core.SearchStrings().back()->SetValue("chat");
    const SearchOutcome outcome = core.Search(VariantStep(), {});
    QVERIFY(!outcome.cancelled);
    commands.ShowSearchTargets(outcome.sortCode);

    QCOMPARE(commands.SortCode(), sortCode);
    QStringList shown;
    for (int r = 0; r < grid.Targets().rowCount(); ++r) {
      shown << grid.Targets().index(r, TargetTableModel::TextColumn).data().toString();
    }
    QCOMPARE(shown.join(' '), keys);
    const auto alignment = Qt::Alignment(grid.Targets().index(0, 1).data(Qt::TextAlignmentRole).toInt());
    QCOMPARE(alignment, rightSort ? Qt::AlignRight : Qt::AlignLeft);

    // "Le chat dort." begins the text; "chante" on the second line is no
    // occurrence.
    int occurrences = 0;
    for (std::size_t t = 0; t < core.Targets().size(); ++t) {
      for (const cStart& o : core.Targets()[t].starts) {
        ++occurrences;
        // Start and length are positions in the view, so each character of each occurrence can be
        // looked up directly.
        for (int v = o.start; v < o.start + o.length; ++v) QVERIFY(text.ColourAt(v) == TextColour::Red);
      }
    }
    QCOMPARE(occurrences, 3);
    // Counting from 0, "chat" fills positions 3 to 6. The spaces at 2 and 7 must stay black, which
    // shows that the red begins and ends exactly with the word.
    QVERIFY(text.ColourAt(3) == TextColour::Red);
    QVERIFY(text.ColourAt(2) == TextColour::Black);
    QVERIFY(text.ColourAt(7) == TextColour::Black);
    // The second line begins at 31 and "Le chat noir " has 13 characters, so "chante" starts at
    // 44.
    const int chante = 31 + static_cast<int>(std::string_view("Le chat noir ").size());
    QVERIFY(text.ColourAt(chante) == TextColour::Black);
    // Painting the occurrences must leave no selection behind, and the document's busy flag must
    // be down again afterwards.
    QCOMPARE(text.SelectionStart(), 0);
    QCOMPARE(text.SelectionLength(), 0);
    QVERIFY(!core.Document().busy);

    // A sort takes the red away. The message of the check names the first position that is still
    // coloured.
    commands.SortByCount();
    for (int v = 0; v < 80; ++v) QVERIFY2(text.ColourAt(v) == TextColour::Black, qPrintable(QString::number(v)));
  }

  // Each row gives the order to start from, the command and the result. Repeating a command turns
  // its own order round, while coming from the other kind starts it ascending, as with text after
  // count.
  void sortCommands_data() {
    QTest::addColumn<int>("startCode");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("keys");
    QTest::newRow("text after key order") << int(SortKeyUp) << "text" << int(SortKeyDown) << "E D C B A";
    QTest::newRow("text again") << int(SortKeyDown) << "text" << int(SortKeyUp) << "A B C D E";
    QTest::newRow("text after count") << int(SortCountUp) << "text" << int(SortKeyUp) << "A B C D E";
    QTest::newRow("count after key order") << int(SortKeyUp) << "count" << int(SortCountUp) << "B A D E C";
    QTest::newRow("count again") << int(SortCountUp) << "count" << int(SortCountDown) << "C E D A B";
    QTest::newRow("count after descending") << int(SortCountDown) << "count" << int(SortCountUp) << "B A D E C";
  }
  void sortCommands() {
    QFETCH(int, startCode);
    QFETCH(QString, command);
    QFETCH(int, code);
    QFETCH(QString, keys);
    Window w;
    w.AddFive();
    // Sets the starting order directly, so the row does not depend on the toggling that it is
    // about to check.
    w.commands.SortTargets(startCode, false);
    if (command == "text") {
      w.commands.SortByText();
    } else {
      w.commands.SortByCount();
    }
    QCOMPARE(w.commands.SortCode(), code);
    QCOMPARE(w.Keys(), keys);
    QCOMPARE(w.grid.RowCount(), 6);
    // A sort puts other targets on the rows, so neither the current row nor the current target may
    // survive it.
    QCOMPARE(w.grid.CurrentRow(), 0);
    QVERIFY(w.commands.CurrentTarget() == nullptr);
  }

  // The counts are B 1, A 2, C 3 and Z 1. The label of chats.txt sorts before that of lettres.txt,
  // so C and Z stay ahead of A and B under each order here; only the order inside a group changes.
  void documentSortsGroupByLabelFirst() {
    Window w;
    w.Add("B", {Occurrence(0, 1)}, kOtherLabel);
    w.Add("A", {Occurrence(0, 1), Occurrence(5, 1)}, kOtherLabel);
    w.Add("C", {Occurrence(0, 1), Occurrence(5, 1), Occurrence(9, 1)}, kOpenLabel);
    w.Add("Z", {Occurrence(2, 1)}, kOpenLabel);
    w.commands.ShowSearchTargets(SortKeyUp);
    QCOMPARE(w.Keys(), QString("C Z A B"));

    // The order was SortKeyUp, so the command turns it to SortKeyDown: Z C, then B A. The groups
    // themselves are not reversed.
    w.commands.SortByDocumentText();
    QCOMPARE(w.commands.SortCode(), int(SortKeyDown));
    QCOMPARE(w.Keys(), QString("Z C B A"));
    w.commands.SortByDocumentCount();
    // Rising counts give Z 1, C 3, then B 1, A 2, the same rows as before. The sort code is what
    // shows that the command took effect.
    QCOMPARE(w.commands.SortCode(), int(SortCountUp));
    QCOMPARE(w.Keys(), QString("Z C B A"));
    // The second press gives falling counts: C 3, Z 1, then A 2, B 1.
    w.commands.SortByDocumentCount();
    QCOMPARE(w.Keys(), QString("C Z A B"));
  }

  void keysAlignRightOnlyUnderTheOrdersFromTheEnd() {
    Window w;
    w.AddFive();
    // Relies on the sort codes being consecutive, with the two orders from the right at the end. A
    // code added between them or after them needs this loop and the comparison below looked at
    // again.
    for (int code = SortCountUp; code <= SortRightKeyDown; ++code) {
      w.commands.SortTargets(code, false);
      const auto key = Qt::Alignment(w.grid.Targets().index(0, 1).data(Qt::TextAlignmentRole).toInt());
      const auto count = Qt::Alignment(w.grid.Targets().index(0, 0).data(Qt::TextAlignmentRole).toInt());
      QCOMPARE(key, code >= SortRightKeyUp ? Qt::AlignRight : Qt::AlignLeft);
      QCOMPARE(count, Qt::AlignLeft);
    }
  }

  void textTitleCyclesTheKeyOrders() {
    Window w;
    w.Add("PARLER", {Occurrence(0, 6)});
    w.Add("FINIR", {Occurrence(10, 5)});
    w.Add("CHANTER", {Occurrence(20, 7)});
    // Starts from a count order, so the first press has to enter the cycle at SortKeyUp.
    w.commands.ShowSearchTargets(SortCountUp);
    QVERIFY(w.Show());

    // Read from the end the keys are RELRAP, RINIF and RETNAHC, which gives PARLER CHANTER FINIR
    // for the ascending right order. The fifth press returns to the first order and closes the
    // cycle.
    const std::pair<int, QString> presses[] = {{SortKeyUp, "CHANTER FINIR PARLER"},
                                               {SortKeyDown, "PARLER FINIR CHANTER"},
                                               {SortRightKeyUp, "PARLER CHANTER FINIR"},
                                               {SortRightKeyDown, "FINIR CHANTER PARLER"},
                                               {SortKeyUp, "CHANTER FINIR PARLER"}};
    for (const auto& [code, keys] : presses) {
      w.PressTitle(TargetTableModel::TextColumn);
      QCOMPARE(w.commands.SortCode(), code);
      QCOMPARE(w.Keys(), keys);
    }
  }

  void countAndDocumentTitles() {
    Window w;
    w.Add("B", {Occurrence(0, 1)}, kOtherLabel);
    w.Add("A", {Occurrence(0, 1), Occurrence(5, 1)}, kOtherLabel);
    w.Add("C", {Occurrence(0, 1), Occurrence(5, 1), Occurrence(9, 1)}, kOpenLabel);
    w.commands.ShowSearchTargets(SortKeyUp);
    QVERIFY(w.Show());

    w.PressTitle(TargetTableModel::CountColumn);
    QCOMPARE(w.commands.SortCode(), int(SortCountUp));
    // The count title does not group by document: with counts 1, 2 and 3 the order is B A C, where
    // grouping would have put C first.
    QCOMPARE(w.Keys(), QString("B A C"));
    w.PressTitle(TargetTableModel::CountColumn);
    QCOMPARE(w.commands.SortCode(), int(SortCountDown));
    QCOMPARE(w.Keys(), QString("C A B"));

    // Grouped under the present order, then on to the next order.
    w.PressTitle(TargetTableModel::DocumentColumn);
    QCOMPARE(w.Keys(), QString("C A B"));
    // After a press on this title the code names the order the next press will use, not the one on
    // screen. The rows still lie by falling count here, while the code already reads SortKeyUp.
    QCOMPARE(w.commands.SortCode(), int(SortKeyUp));
    w.PressTitle(TargetTableModel::DocumentColumn);
    QCOMPARE(w.Keys(), QString("C A B"));
    QCOMPARE(w.commands.SortCode(), int(SortKeyDown));
    w.PressTitle(TargetTableModel::DocumentColumn);
    // Grouped under SortKeyDown, the order left by the press before: C alone in its document, then
    // B A.
    QCOMPARE(w.Keys(), QString("C B A"));
    QCOMPARE(w.commands.SortCode(), int(SortRightKeyUp));
    // Jumps to the last order of the cycle to check that the title goes on from there to
    // SortCountUp.
    w.commands.SortTargets(SortRightKeyDown, false);
    w.PressTitle(TargetTableModel::DocumentColumn);
    QCOMPARE(w.commands.SortCode(), int(SortCountUp));
    QVERIFY(w.commands.CurrentTarget() == nullptr);
  }

  void selectingShowsTheCurrentOccurrenceAndSteps() {
    Window w;
    w.AddFive();
    // With no row selected the current row is 0, so moving down is possible but moving up is not,
    // and there is no occurrence to step from.
    QCOMPARE(Describe(w.commands.States()), QString("targets down"));

    w.grid.SetCurrentRow(3);  // C, five occurrences
    QCOMPARE(w.commands.CurrentTarget()->key, std::string("C"));
    QCOMPARE(w.pane.selection, Range(30, 1));
    // C stands at its first occurrence, so the steps back are off and the steps forward on.
    QCOMPARE(Describe(w.commands.States()), QString("targets up down next last"));

    w.commands.StepOccurrence(OccurrenceStep::Next);
    QCOMPARE(w.pane.selection, Range(40, 1));
    QCOMPARE(Describe(w.commands.States()), QString("targets up down first prev next last"));
    w.commands.StepOccurrence(OccurrenceStep::Last);
    QCOMPARE(w.pane.selection, Range(70, 1));
    QCOMPARE(Describe(w.commands.States()), QString("targets up down first prev"));
    // Stepping past the last occurrence stays at 70 and does not wrap round to 30; the step back
    // from the first, further down, stays likewise.
    w.commands.StepOccurrence(OccurrenceStep::Next);
    QCOMPARE(w.pane.selection, Range(70, 1));
    w.commands.StepOccurrence(OccurrenceStep::Previous);
    QCOMPARE(w.pane.selection, Range(60, 1));
    w.commands.StepOccurrence(OccurrenceStep::First);
    QCOMPARE(w.pane.selection, Range(30, 1));
    QCOMPARE(Describe(w.commands.States()), QString("targets up down next last"));
    w.commands.StepOccurrence(OccurrenceStep::Previous);
    QCOMPARE(w.pane.selection, Range(30, 1));

    // The arrow keys step and move no cell.
    QTest::keyClick(&w.grid, Qt::Key_Right);
    // Two presses go from 30 by way of 40 to 50, and the left arrow then returns to 40. A plain
    // table would have moved the current cell to another column instead.
    QTest::keyClick(&w.grid, Qt::Key_Right);
    QCOMPARE(w.pane.selection, Range(50, 1));
    QTest::keyClick(&w.grid, Qt::Key_Left);
    QCOMPARE(w.pane.selection, Range(40, 1));
    QCOMPARE(w.grid.currentIndex().column(), int(TargetTableModel::CountColumn));

    // Each target keeps its current occurrence across selections.
    w.grid.SetCurrentRow(1);
    // Target A was never stepped, so it shows its first occurrence at 0. Going back to C must show
    // 40, where the arrow keys left it.
    QCOMPARE(w.pane.selection, Range(0, 1));
    w.grid.SetCurrentRow(3);
    QCOMPARE(w.pane.selection, Range(40, 1));

    // A single occurrence leaves nothing to step to.
    w.grid.SetCurrentRow(2);
    QCOMPARE(Describe(w.commands.States()), QString("targets up down"));
  }

  // Here the row changes through the grid's own mouse and key handling, not through a command, and
  // the commands must follow it all the same. E is the last row, so moving down is off.
  void clickingARowSelectsItsTarget() {
    Window w;
    w.AddFive();
    QVERIFY(w.Show());
    QTest::mouseClick(w.grid.viewport(), Qt::LeftButton, {}, w.RowCentre(4));
    QCOMPARE(w.commands.CurrentTarget()->key, std::string("D"));
    QCOMPARE(w.pane.selection, Range(80, 1));
    QTest::keyClick(&w.grid, Qt::Key_Down);
    QCOMPARE(w.commands.CurrentTarget()->key, std::string("E"));
    QCOMPARE(Describe(w.commands.States()), QString("targets up next last"));
  }

  // A Qt item view without a current cell makes one current when it takes the focus. The grid must
  // not do so, or tabbing into it would select a target and move the selection in the text.
  void enteringTheGridSelectsNoTarget() {
    Window w;
    w.AddFive();
    QVERIFY(w.Show());
    w.grid.setFocus(Qt::TabFocusReason);
    // Focus arrives through the event loop, so the check is retried until it holds or times out.
    QTRY_VERIFY(w.grid.hasFocus());
    QCOMPARE(w.grid.CurrentRow(), 0);
    QVERIFY(w.commands.CurrentTarget() == nullptr);
    QTest::keyClick(&w.grid, Qt::Key_Down);
    // The first press must land on row 1; had the focus made row 1 current, it would have gone to
    // 2.
    QCOMPARE(w.grid.CurrentRow(), 1);
    QCOMPARE(w.commands.CurrentTarget()->key, std::string("A"));
  }

  void movingRowsStopsAtTheEnds() {
    Window w;
    w.AddFive();
    w.commands.MoveRow(false);
    // Moving up with nothing selected does nothing, and the next move down enters at the first
    // target.
    QCOMPARE(w.grid.CurrentRow(), 0);
    w.commands.MoveRow(true);
    QCOMPARE(w.grid.CurrentRow(), 1);
    QCOMPARE(w.commands.CurrentTarget()->key, std::string("A"));
    QCOMPARE(Describe(w.commands.States()), QString("targets down next last"));
    w.commands.MoveRow(false);
    // From the first target there is no way up to the title row: the row stays 1 and does not
    // become 0.
    QCOMPARE(w.grid.CurrentRow(), 1);
    // Four of the six moves lead from row 1 to row 5; the other two must have no effect.
    for (int i = 0; i < 6; ++i) w.commands.MoveRow(true);
    QCOMPARE(w.grid.CurrentRow(), 5);
    QCOMPARE(w.commands.CurrentTarget()->key, std::string("E"));
    QCOMPARE(Describe(w.commands.States()), QString("targets up next last"));
    w.commands.MoveRow(false);
    QCOMPARE(w.commands.CurrentTarget()->key, std::string("D"));
    // The selection moves along with the current row and stays a single row.
    QCOMPARE(w.grid.SelectedRows().top, 4);
    QCOMPARE(w.grid.SelectedRows().bottom, 4);
  }

  void targetsOfAnotherDocumentCanBeOpenedButNotStepped() {
    Window w;
    w.Add("HERE", {Occurrence(5, 4), Occurrence(50, 4)}, kOpenLabel);
    w.Add("THERE", {Occurrence(7, 5), Occurrence(70, 5)}, kOtherLabel);
    w.commands.ShowSearchTargets(SortKeyUp);

    w.grid.SetCurrentRow(1);
    QCOMPARE(w.pane.selection, Range(5, 4));
    QCOMPARE(Describe(w.commands.States()), QString("targets down next last"));

    w.grid.SetCurrentRow(2);
    // THERE has two occurrences, but their positions belong to another text, so the steps are off
    // and the two ways of opening its document are on instead.
    QCOMPARE(Describe(w.commands.States()), QString("targets up here elsewhere"));
    // The pane keeps the selection of HERE. Selecting 7, 5 would mark unrelated characters in the
    // open text.
    QCOMPARE(w.pane.selection, Range(5, 4));
    QTest::keyClick(&w.grid, Qt::Key_Right);
    w.commands.StepOccurrence(OccurrenceStep::Last);
    // Neither the arrow key nor the command may step, even though a second occurrence exists.
    QCOMPARE(w.pane.selection, Range(5, 4));

    w.grid.SetCurrentRow(1);
    QCOMPARE(Describe(w.commands.States()), QString("targets down next last"));
  }

  void noDocumentOpenShowsNothing() {
    Window w;
    // Closed before the target is added, so the unlabelled target has no open document to belong
    // to.
    w.core.CloseDocument();
    w.Add("SEUL", {Occurrence(4, 4), Occurrence(9, 4)});
    w.commands.ShowSearchTargets(SortKeyUp);
    // A mark that the selection of a row would overwrite if it touched the pane.
    w.pane.selection = {1, 1};
    w.grid.SetCurrentRow(1);
    QCOMPARE(w.pane.selection, Range(1, 1));
    // The one target is both first and last row, so up and down are off, and its two occurrences
    // cannot be stepped through without a document.
    QCOMPARE(Describe(w.commands.States()), QString("targets"));
  }

  // Sentence and paragraph select the occurrence's context, 12 with length 30. For word and text
  // Shift makes no difference and the occurrence itself is selected, 20 with length 4.
  void shiftClickSelectsTheContext_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<Range>("selected");
    QTest::newRow("sentence") << int(Context::Sentence) << Range(12, 30);
    QTest::newRow("paragraph") << int(Context::Paragraph) << Range(12, 30);
    QTest::newRow("word") << int(Context::Word) << Range(20, 4);
    QTest::newRow("text") << int(Context::Text) << Range(20, 4);
  }
  void shiftClickSelectsTheContext() {
    QFETCH(int, context);
    QFETCH(Range, selected);
    Window w;
    SearchRequest request;
    request.context = static_cast<Context>(context);
    w.core.SetRequest(std::move(request));
    w.Add("AMI", {Occurrence(2, 3, 0, 10)});
    w.Add("ROI", {Occurrence(20, 4, 12, 30)});
    w.commands.ShowSearchTargets(SortKeyUp);
    QVERIFY(w.Show());
    QTest::mouseClick(w.grid.viewport(), Qt::LeftButton, {}, w.RowCentre(1));
    // A click without Shift selects the occurrence although the target has a context of 0, 10.
    QCOMPARE(w.pane.selection, Range(2, 3));
    // In a contiguous selection Shift normally extends from the earlier row. The clicked row must
    // still become the current target, and it is its context that is shown.
    QTest::mouseClick(w.grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, w.RowCentre(2));
    QCOMPARE(w.commands.CurrentTarget()->key, std::string("ROI"));
    QCOMPARE(w.pane.selection, selected);
  }

  void highlightColoursTheOpenDocumentsOccurrences() {
    Window w;
    w.Add("NUL", {Occurrence(3, 2), Occurrence(30, 2)});
    w.Add("ICI", {Occurrence(8, 3)}, kOpenLabel);
    w.Add("LOIN", {Occurrence(12, 4)}, kOtherLabel);
    // A stray range that must be gone afterwards, which shows that the text is set back to one
    // colour before the occurrences are painted.
    w.pane.red = {{99, 1}};
    w.commands.ShowSearchTargets(SortKeyUp);
    std::vector<Range> red = w.pane.red;
    // Sorted because the order in which targets are painted is of no concern here. NUL has no
    // label and ICI the open document's, so both are painted; LOIN at 12 belongs elsewhere and is
    // not.
    std::sort(red.begin(), red.end());
    QCOMPARE(red, (std::vector<Range>{{3, 2}, {8, 3}, {30, 2}}));
    QVERIFY(w.pane.shown);
    // The pane has to be hidden while the ranges are coloured and visible again at the end.
    QVERIFY(!w.pane.colouredWhileShown);
    QCOMPARE(w.pane.selection, Range(0, 0));
    QVERIFY(!w.core.Document().busy);
  }

  void sortingAndDeletingRemoveTheRedOccurrences() {
    Window w;
    w.AddFive();
    // 2 + 1 + 5 + 3 + 4 occurrences.
    QCOMPARE(w.pane.red.size(), std::size_t{15});
    w.commands.SortByText();
    QVERIFY(w.pane.red.empty());
    QVERIFY(w.pane.base == TextColour::Black);
    // The sort has removed the red, so it is painted again to give the deletion something to take
    // away.
    w.commands.HighlightTargets();
    w.grid.SelectRows(1, 1);
    w.commands.DeleteSelectedTargets();
    QVERIFY(w.pane.red.empty());
  }

  void wordListMarksTheSelectedTargetOnly() {
    Window w;
    w.Add("DE", {Occurrence(0, 2), Occurrence(10, 2)});
    w.Add("LA", {Occurrence(4, 2)});
    w.commands.ShowWordListTargets(SortKeyUp);
    QVERIFY(w.commands.WordListMode());
    // A word list paints nothing until a row is selected, unlike a search, which marks its
    // occurrences at once.
    QVERIFY(w.pane.red.empty());
    w.grid.SetCurrentRow(1);
    QCOMPARE(w.pane.red, (std::vector<Range>{{0, 2}, {10, 2}}));
    QCOMPARE(w.pane.selection, Range(0, 2));
    w.grid.SetCurrentRow(2);
    // The ranges of DE must be gone: each selection replaces the marks of the one before.
    QCOMPARE(w.pane.red, (std::vector<Range>{{4, 2}}));
    QVERIFY(w.pane.shown);

    // Showing search results is what leaves the word-list mode.
    w.commands.ShowSearchTargets(SortKeyUp);
    QVERIFY(!w.commands.WordListMode());
  }

  void copyPutsCountTabKeyLines() {
    Window w;
    w.Add("\xC9T\xC9", {Occurrence(0, 3), Occurrence(5, 3)});
    w.Add("ROI", {Occurrence(9, 3)});
    w.Add("LOI", {Occurrence(14, 3), Occurrence(19, 3), Occurrence(24, 3)});
    w.Add("ZUT", {Occurrence(30, 3)});
    w.commands.ShowSearchTargets(SortKeyUp);
    // ÉTÉ stands after ZUT, as the plain character values have it: É is C9 and Z is 5A.
    QCOMPARE(w.Keys(), QString::fromUtf8("LOI ROI ZUT ÉTÉ"));
    QClipboard* clipboard = QGuiApplication::clipboard();

    w.grid.SelectRows(1, 3);
    w.commands.CopySelectedTargets();
    // Lines are parted by a single newline and none follows the last.
    QCOMPARE(clipboard->text(), QString("3\tLOI\n1\tROI\n1\tZUT"));
    w.grid.SelectRows(4, 4);
    w.commands.CopySelectedTargets();
    QCOMPARE(clipboard->text(), QString::fromUtf8("2\tÉTÉ"));
    QCOMPARE(w.grid.RowCount(), 5);

    w.grid.clearSelection();
    // Copying with nothing selected empties the clipboard; the text of the earlier copy does not
    // stay there.
    w.commands.CopySelectedTargets();
    QVERIFY(clipboard->text().isEmpty());
  }

  void deleteRemovesTheSelectedRowsOnly() {
    Window w;
    w.AddFive();
    // Makes B the current target, so that the deletion also has to let go of it.
    w.grid.SetCurrentRow(2);
    QVERIFY(w.commands.CurrentTarget() != nullptr);
    w.grid.SelectRows(2, 4);
    w.commands.DeleteSelectedTargets();
    QCOMPARE(w.Keys(), QString("A E"));
    QCOMPARE(w.grid.RowCount(), 3);
    // The targets leave the core's own list and are not merely hidden from the grid.
    QCOMPARE(w.core.Targets().size(), std::size_t{2});
    QVERIFY(w.commands.CurrentTarget() == nullptr);
    QCOMPARE(w.grid.CurrentRow(), 0);
    QVERIFY(w.grid.SelectedRows().Empty());
    // Two targets remain but no row is current, the same state as after a new search.
    QCOMPARE(Describe(w.commands.States()), QString("targets down"));

    w.commands.SelectAllTargets();
    w.commands.DeleteSelectedTargets();
    QCOMPARE(w.grid.RowCount(), 1);
    QCOMPARE(Describe(w.commands.States()), QString());
  }

  void cutCopiesThenDeletes() {
    Window w;
    w.AddFive();
    w.grid.SelectRows(4, 5);
    w.commands.CutSelectedTargets();
    // The clipboard must hold the rows as they were before the deletion, so the copy has to come
    // first.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("3\tD\n4\tE"));
    QCOMPARE(w.Keys(), QString("A B C"));
  }

  void selectAllTakesEveryTargetRow() {
    Window w;
    w.commands.SelectAllTargets();
    // Without targets there is nothing to select; the title row must not be taken.
    QVERIFY(w.grid.SelectedRows().Empty());
    w.AddFive();
    w.grid.SetCurrentRow(2);
    w.commands.SelectAllTargets();
    QCOMPARE(w.grid.SelectedRows().top, 1);
    QCOMPARE(w.grid.SelectedRows().bottom, 5);
    // Selecting everything leaves B the current row, so the text does not jump to another
    // occurrence.
    QCOMPARE(w.grid.CurrentRow(), 2);
    w.commands.CopySelectedTargets();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("2\tA\n1\tB\n5\tC\n3\tD\n4\tE"));
  }

  void targetAtCaretSelectsTheTargetHoldingIt() {
    Window w;
    // Covers 41 to 44 and so overlaps MER's 40 to 42, which lets the checks below tell whether the
    // label is taken into account.
    w.Add("LOIN", {Occurrence(41, 4)}, kOtherLabel);  // positions of another document
    w.Add("MER", {Occurrence(10, 3), Occurrence(40, 3)}, kOpenLabel);
    w.Add("VENT", {Occurrence(20, 4), Occurrence(60, 4), Occurrence(80, 4)}, kOpenLabel);
    w.commands.ShowSearchTargets(SortKeyUp);
    QCOMPARE(w.Keys(), QString("MER VENT LOIN"));

    w.pane.selection = {62, 0};
    w.commands.TargetAtCaret();
    QCOMPARE(w.grid.CurrentRow(), 2);
    // Indexes count from 0: position 62 lies in 60 to 63, the second of VENT's three occurrences.
    // The bare caret then becomes a selection of the whole occurrence.
    QCOMPARE(w.commands.CurrentTarget()->current, 1);
    QCOMPARE(w.pane.selection, Range(60, 4));
    QCOMPARE(Describe(w.commands.States()), QString("targets up down first prev next last"));

    // The end of an occurrence is outside it.
    w.pane.selection = {43, 0};
    w.commands.TargetAtCaret();
    // MER's second occurrence ends before 43, and LOIN, which would hold 43, is in another
    // document. Nothing is found, so the row and the caret stay as they were.
    QCOMPARE(w.grid.CurrentRow(), 2);
    QCOMPARE(w.pane.selection, Range(43, 0));

    // 42 lies in both MER and LOIN; the open document's target must be the one chosen.
    w.pane.selection = {42, 0};
    w.commands.TargetAtCaret();
    QCOMPARE(w.grid.CurrentRow(), 1);
    QCOMPARE(w.commands.CurrentTarget()->key, std::string("MER"));
    QCOMPARE(w.pane.selection, Range(40, 3));
  }

  void drawingFollowsTheSelectionAndTheOrder() {
    Window w;
    w.Add("MOT", {Occurrence(0, 3)}, kOtherLabel);
    w.Add("NOM", {Occurrence(5, 3)}, kOtherLabel);
    w.commands.ShowSearchTargets(SortKeyUp);
    QVERIFY(w.Show());
    w.grid.SetCurrentRow(1);

    // visualRect counts from the viewport, while the grabbed image covers the whole grid with its
    // title, so each cell is shifted by the viewport's place.
    const QPoint viewportAt = w.grid.viewport()->mapTo(&w.grid, QPoint(0, 0));
    auto cellRect = [&](int row, int column) {
      return w.grid.visualRect(w.grid.Targets().index(row - 1, column)).translated(viewportAt);
    };
    QImage image = w.grid.grab().toImage();
    const QRect selected = cellRect(1, 2);
    // Sampled near the top right corner of the document column, clear of the file name at the
    // left, so the pixel shows background and not text.
    QCOMPARE(QColor(image.pixel(selected.right() - 3, selected.top() + 1)), kGridSelectionBackground);
    const QRect plain = cellRect(2, 2);
    QCOMPARE(QColor(image.pixel(plain.right() - 3, plain.top() + 1)), QColor(Qt::white));
    // The header is a child of the grid, so its geometry already fits the image and needs no
    // shift.
    const QRect title = w.grid.horizontalHeader()->geometry();
    QCOMPARE(QColor(image.pixel(title.left() + 20, title.top() + 8)), QColor(192, 192, 192));

    // Row 2 is not selected, so dark pixels there come from the key's text and not from a
    // selection background.
    auto [left, right] = InkAtEdges(image, cellRect(2, 1));
    QVERIFY(left > 0);
    QCOMPARE(right, 0);
    // Sorting from the right changes which key is on row 2 but not its length of three letters, so
    // the ink must simply change sides.
    w.commands.SortTargets(SortRightKeyUp, false);
    image = w.grid.grab().toImage();
    std::tie(left, right) = InkAtEdges(image, cellRect(2, 1));
    QCOMPARE(left, 0);
    QVERIFY(right > 0);
  }

  void menusAndButtonsFollowTheCommands() {
    Window w;
    QMainWindow frame;
    const MainMenus menus = BuildMainMenus(frame);
    MainToolbar toolbar;
    // Binding has to apply the present states at once: no state changes before the checks that
    // follow, yet the items must already be off.
    BindTargetCommands(w.commands, menus, toolbar);
    const QList<QAction*> targetItems = {menus.mnuSortText,        menus.mnuSortCount,        menus.mnuSortDocText,
                                         menus.mnuSortDocCount,    menus.mnuGridSortText,     menus.mnuGridSortCount,
                                         menus.mnuGridSortDocText, menus.mnuGridSortDocCount, menus.mnuSaveTarget};
    for (const QAction* item : targetItems) QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    QVERIFY(!toolbar.btnSaveTarget->isEnabled());

    w.Add("HERE", {Occurrence(5, 4), Occurrence(50, 4)}, kOpenLabel);
    w.Add("THERE", {Occurrence(7, 5)}, kOtherLabel);
    w.commands.ShowSearchTargets(SortKeyUp);
    for (const QAction* item : targetItems) QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
    QVERIFY(menus.mnuSelectAll->isEnabled());
    QVERIFY(toolbar.btnSaveTarget->isEnabled());
    QVERIFY(menus.mnuDown->isEnabled() && toolbar.btnDown->isEnabled());
    // Nothing is selected yet, so there is no row above to move to, in the menu or on the toolbar.
    QVERIFY(!menus.mnuUp->isEnabled() && !toolbar.btnUp->isEnabled());

    menus.mnuDown->trigger();
    QCOMPARE(w.commands.CurrentTarget()->key, std::string("HERE"));
    // Menu items and buttons are checked in turn because both must follow the same states; HERE is
    // at the first of two occurrences.
    QVERIFY(menus.mnuNext->isEnabled() && toolbar.btnLast->isEnabled());
    QVERIFY(!menus.mnuFirst->isEnabled() && !toolbar.btnPrevious->isEnabled());
    toolbar.btnNext->click();
    QCOMPARE(w.pane.selection, Range(50, 4));
    // The button moved to the second and last occurrence, which turns the menu's steps round.
    QVERIFY(menus.mnuFirst->isEnabled() && !menus.mnuLast->isEnabled());

    toolbar.btnDown->click();
    QCOMPARE(w.commands.CurrentTarget()->key, std::string("THERE"));
    // THERE belongs to another document, so opening replaces stepping.
    QVERIFY(w.commands.States().openHere && w.commands.States().openElsewhere);
    for (QAction* open : {menus.mnuGridOpenHere, menus.mnuGridOpenElsewhere}) QVERIFY(open->isEnabled());
    QVERIFY(toolbar.btnOpenHere->isEnabled() && toolbar.btnOpenElsewhere->isEnabled());
    QVERIFY(!menus.mnuFirst->isEnabled() && !menus.mnuNext->isEnabled());
    QVERIFY(menus.mnuUp->isEnabled() && !menus.mnuDown->isEnabled());

    menus.mnuSortText->trigger();
    // The search left SortKeyUp, so the item turns it to SortKeyDown. The sort also drops the
    // current target, which switches off moving up and opening.
    QCOMPARE(w.commands.SortCode(), int(SortKeyDown));
    QVERIFY(!menus.mnuUp->isEnabled());
    QVERIFY(!menus.mnuGridOpenHere->isEnabled() && !toolbar.btnOpenElsewhere->isEnabled());
    menus.mnuGridSelectAll->trigger();
    QCOMPARE(w.grid.SelectedRows().bottom, 2);
    // trigger() does nothing on a disabled action, so the item is enabled by hand; the states that
    // Describe lists have none for cutting.
    menus.mnuCut->setEnabled(true);
    menus.mnuCut->trigger();
    // Both targets were selected, so only the title row is left and the items that need targets go
    // off again.
    QCOMPARE(w.grid.RowCount(), 1);
    for (const QAction* item : targetItems) QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
  }

  void textPopUpFindsTheTargetAtTheCaret() {
    Window w;
    QMainWindow frame;
    const MainMenus menus = BuildMainMenus(frame);
    MainToolbar toolbar;
    BindTargetCommands(w.commands, menus, toolbar);
    w.AddFive();
    // 90 is the start of D's second occurrence, so the current index becomes 1.
    w.pane.selection = {90, 0};
    menus.mnuTextTarget->trigger();
    QCOMPARE(w.commands.CurrentTarget()->key, std::string("D"));
    QCOMPARE(w.commands.CurrentTarget()->current, 1);
    menus.mnuGridDelete->setEnabled(true);
    menus.mnuGridDelete->trigger();
    // Finding the target also selected its row, so the delete that follows removes D alone.
    QCOMPARE(w.Keys(), QString("A B C E"));
  }

  void statesAreSignalledWhenTheyChange() {
    Window w;
    // Attached after the window is built, so signals from its construction are not counted.
    QSignalSpy spy(&w.commands, &TargetCommands::commandStatesChanged);
    w.AddFive();
    // Five additions and the display of the result make one signal, since the states change once.
    QCOMPARE(spy.count(), 1);
    w.grid.SetCurrentRow(1);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(Describe(spy.last().at(0).value<TargetCommandStates>()), QString("targets down next last"));
    w.grid.SetCurrentRow(1);
    // Selecting the row that is already current changes no state and must send nothing.
    QCOMPARE(spy.count(), 2);
  }
};

}  // namespace varlo

// Makes the application object and runs the slots. The class sits in a .cpp file, so its
// meta-object code has to be included below it.
QTEST_MAIN(varlo::TargetGridTest)
#include "target_grid_test.moc"
