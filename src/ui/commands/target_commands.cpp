/*
 * Keeps the grid, the main text pane and the set of enabled commands in step with the core's
 * target list. Changes to the list made here go through ResetTargetView, which drops the current
 * target, blackens the document and refills the grid before anything is coloured or selected
 * again. A row change in the grid reaches SelectTarget, which sets the current target and hands
 * over to StepOccurrence to show it. Grid row 0 is the title row, so row r stands for target r -
 * 1. The methods edit states_ and then call Publish, which signals real changes.
 */
#include "ui/commands/target_commands.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/window_core.h"
#include "search/document_label.h"
#include "search/search_run.h"
#include "search/target_order.h"
#include "search/word_list_run.h"
#include "ui/platform/qt_text.h"
#include "ui/widgets/target_grid.h"
#include "ui/widgets/target_table_model.h"

namespace varlo {
namespace {

// The code after `code` in the runs of the title presses, 0 after 5.
int NextSortCode(int code) { return code >= SortRightKeyDown ? SortCountUp : code + 1; }

}  // namespace

// Both references are kept, and the core must outlive this object because the destructor still
// calls it.
TargetCommands::TargetCommands(WindowCore& core, TargetGrid& grid, QObject* parent)
    : QObject(parent), core_(core), grid_(grid) {
  connect(&grid_, &TargetGrid::currentRowChanged, this, &TargetCommands::SelectTarget);
  connect(&grid_, &TargetGrid::nextOccurrenceKey, this, [this] { StepOccurrence(OccurrenceStep::Next); });
  connect(&grid_, &TargetGrid::previousOccurrenceKey, this, [this] { StepOccurrence(OccurrenceStep::Previous); });
  connect(&grid_, &TargetGrid::rowPressedWithShift, this, &TargetCommands::SelectContext);
  connect(&grid_, &TargetGrid::titlePressed, this, &TargetCommands::TitlePressed);
  // Whoever changes the list, no target of it stays current.
  connect(&grid_.Targets(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { currentTarget_ = nullptr; });
  core_.SetTargetsObserver(&grid_.Targets());
  states_.haveTargets = !core_.Targets().empty();
  // Nothing can be connected to commandStatesChanged yet, so whoever binds the commands has to
  // read States() for the starting values.
  UpdateLineCommands(0);
}

// The core would otherwise keep a pointer to the grid's model, so the grid has to be destroyed
// after these commands, not before.
TargetCommands::~TargetCommands() { core_.SetTargetsObserver(nullptr); }

// The colouring comes last because ResetTargetView turns the whole document black.
void TargetCommands::ShowSearchTargets(int sortCode) {
  wordListMode_ = false;
  ResetTargetView(false);
  SetSortCode(sortCode);
  HighlightTargets();
}

// No occurrence is coloured here; in this mode SelectTarget marks those of one target at a time.
void TargetCommands::ShowWordListTargets(int sortCode) {
  wordListMode_ = true;
  ResetTargetView(false);
  SetSortCode(sortCode);
}

// Without `free` the change is empty, but the list still passes through the core and the grid is
// filled again.
void TargetCommands::ResetTargetView(bool free) {
  ResetTargetView([free](cTargetList& targets) {
    if (free) targets.Clear();
  });
}

// The target pointer is cleared before the list changes, since a sort or deletion may leave it
// pointing at another target or at none. FillGrid already publishes the line states; the last
// Publish adds the occurrence and open states.
void TargetCommands::ResetTargetView(const std::function<void(cTargetList&)>& change) {
  core_.Document().ResetColours();
  currentTarget_ = nullptr;
  FillGrid(change);
  states_.first = states_.previous = states_.next = states_.last = false;
  states_.openHere = states_.openElsewhere = false;
  Publish();
}

void TargetCommands::FillGrid(const std::function<void(cTargetList&)>& change) {
  grid_.setUpdatesEnabled(false);
  core_.ChangeTargets(change);
  // Row 0 is the title, which SelectTarget ignores, so refilling selects no target.
  grid_.SetCurrentRow(0);
  grid_.setUpdatesEnabled(true);
  grid_.viewport()->update();
  states_.haveTargets = !core_.Targets().empty();
  UpdateLineCommands(0);
}

// SetSortCode follows the sort so that the next press can tell which order is in force.
void TargetCommands::SortTargets(int code, bool byDocument) {
  ResetTargetView([code, byDocument](cTargetList& targets) { varlo::SortTargets(targets, code, byDocument); });
  SetSortCode(code);
}

// Coming from any order other than SortKeyUp, the first press applies SortKeyUp and the second
// SortKeyDown.
void TargetCommands::SortByText() { SortTargets(sortCode_ == SortKeyUp ? SortKeyDown : SortKeyUp, false); }

void TargetCommands::SortByCount() { SortTargets(sortCode_ == SortCountUp ? SortCountDown : SortCountUp, false); }

void TargetCommands::SortByDocumentText() { SortTargets(sortCode_ == SortKeyUp ? SortKeyDown : SortKeyUp, true); }

void TargetCommands::SortByDocumentCount() {
  SortTargets(sortCode_ == SortCountUp ? SortCountDown : SortCountUp, true);
}

void TargetCommands::TitlePressed(int column) {
  ResetTargetView(false);
  UpdateLineCommands(0);
  switch (column) {
    case TargetTableModel::CountColumn: SortByCount(); break;
    case TargetTableModel::TextColumn: {
      // A count order, or SortRightKeyDown as the last code, leads to SortKeyUp; the codes between
      // advance by one. Repeated presses thus stay within the key orders.
      const int code = sortCode_ <= SortCountDown || sortCode_ >= SortRightKeyDown ? SortKeyUp : sortCode_ + 1;
      SortTargets(code, false);
      break;
    }
    case TargetTableModel::DocumentColumn:
      SortTargets(sortCode_, true);
      // The code stored is the one for the next press, not the one just applied: pressed under
      // SortKeyUp, the list is grouped with SortKeyUp and the following press uses the code after
      // it. Unlike the text column, this run wraps round to the count orders.
      SetSortCode(NextSortCode(sortCode_));
      break;
    default: break;
  }
  ResetTargetView(false);
}

// Also tells the model whether keys are read from the right, which holds for the two SortRightKey
// codes alone.
void TargetCommands::SetSortCode(int code) {
  sortCode_ = code;
  grid_.Targets().SetKeysFromRight(code == SortRightKeyUp || code == SortRightKeyDown);
}

// A target without a label counts as belonging to the open document; with no document open, no
// target is shown here.
bool TargetCommands::ShownHere(const cTarget& target) const {
  if (core_.DocumentPath().empty()) return false;
  return !target.HasLabel() || LabelToPath(target.label) == core_.DocumentPath();
}

void TargetCommands::SelectTarget(int row) {
  if (row <= 0 || static_cast<std::size_t>(row) > core_.Targets().size()) return;
  cTarget& target = core_.TargetAt(static_cast<std::size_t>(row - 1));
  // Comparing addresses is enough because currentTarget_ is cleared before the list is reset.
  // Selecting the same row again therefore does not recolour the pane.
  if (&target == currentTarget_) return;
  currentTarget_ = &target;
  // A target of another document can be opened; its positions mean nothing
  // in the document open here.
  const bool elsewhere = target.HasLabel() && LabelToPath(target.label) != core_.DocumentPath();
  states_.openHere = states_.openElsewhere = elsewhere;
  if (ShownHere(target)) {
    if (wordListMode_) MarkOccurrences(target);
    StepOccurrence(OccurrenceStep::Show);
  } else {
    states_.first = states_.previous = states_.next = states_.last = false;
  }
  UpdateLineCommands(row);
}

// The pane is blackened first to wipe the red of the target marked before, and hidden so that the
// steps are not seen one by one.
void TargetCommands::MarkOccurrences(const cTarget& target) {
  TextPane* pane = core_.Document().view;
  if (pane == nullptr) return;
  pane->SetVisible(false);
  pane->ColourAll(TextColour::Black);
  for (const cStart& occurrence : target.starts)
    pane->ColourRange(occurrence.start, occurrence.length, TextColour::Red);
  pane->SetVisible(true);
}

// The position is stored in the target itself, so a target selected again resumes at its last
// occurrence. Steps stop at the ends: with 3 occurrences, Next from 1 gives 2 and disables next
// and last, and another Next stays at 2.
void TargetCommands::StepOccurrence(OccurrenceStep kind) {
  if (currentTarget_ == nullptr || !ShownHere(*currentTarget_)) return;
  cTarget& target = *currentTarget_;
  const int last = target.Count() - 1;
  switch (kind) {
    case OccurrenceStep::Show: break;
    case OccurrenceStep::First: target.current = 0; break;
    case OccurrenceStep::Previous:
      if (target.current > 0) --target.current;
      break;
    case OccurrenceStep::Next:
      if (target.current < last) ++target.current;
      break;
    case OccurrenceStep::Last: target.current = last; break;
  }
  ShowOccurrence();
  states_.first = states_.previous = target.current > 0;
  states_.next = states_.last = target.current < last;
  Publish();
}

void TargetCommands::ShowOccurrence() {
  TextPane* pane = core_.Document().view;
  if (currentTarget_ == nullptr || pane == nullptr) return;
  const cTarget& target = *currentTarget_;
  // A target with no occurrences fails this test, also after Last has set its position to -1.
  if (target.current < 0 || target.current >= target.Count()) return;
  const cStart& occurrence = target.starts[static_cast<std::size_t>(target.current)];
  pane->Select(occurrence.start, occurrence.length);
}

void TargetCommands::MoveRow(bool down) {
  const int row = grid_.CurrentRow();
  if (down) {
    if (row < grid_.RowCount() - 1) grid_.SetCurrentRow(row + 1);
  } else if (row > 1) {
    grid_.SetCurrentRow(row - 1);
  }
}

// RowCount includes the title row. With 3 targets it is 4: row 1 can only go down, row 3 only up,
// and row 0, when none is current, can go down to the first target.
void TargetCommands::UpdateLineCommands(int row) {
  states_.lineDown = row < grid_.RowCount() - 1;
  states_.lineUp = row > 1;
  Publish();
}

void TargetCommands::SelectContext() {
  const Context context = core_.Request().context;
  if (context != Context::Sentence && context != Context::Paragraph) return;
  TextPane* pane = core_.Document().view;
  if (currentTarget_ == nullptr || pane == nullptr || !ShownHere(*currentTarget_)) return;
  const cTarget& target = *currentTarget_;
  if (target.current < 0 || target.current >= target.Count()) return;
  const cStart& occurrence = target.starts[static_cast<std::size_t>(target.current)];
  pane->Select(occurrence.contextStart, occurrence.contextLength);
}

void TargetCommands::HighlightTargets() {
  TextPane* pane = core_.Document().view;
  if (pane == nullptr) return;
  const std::string label = DocumentLabel(core_.DocumentPath());
  cRtf& document = core_.Document();
  // The pane is checked before busy is set, so no return leaves the document marked busy.
  document.busy = true;
  pane->SetVisible(false);
  const cTargetList& targets = core_.Targets();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const cTarget& target = targets[i];
    // Unlabelled targets are coloured in whatever document is open; labelled ones only when their
    // label is that of this document.
    if (target.HasLabel() && target.label != label) continue;
    for (const cStart& occurrence : target.starts)
      pane->ColourRange(occurrence.start, occurrence.length, TextColour::Red);
  }
  pane->Select(0, 0);
  pane->SetVisible(true);
  document.busy = false;
}

void TargetCommands::CopySelectedTargets() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  const GridRows rows = grid_.SelectedRows();
  if (rows.Empty()) return;
  std::string text;
  // Grid rows start at 1 and targets at 0. Two rows give for example "3<TAB>abc", a line feed and
  // "2<TAB>abd".
  for (int r = rows.top; r <= rows.bottom; ++r) {
    const cTarget& target = core_.Targets()[static_cast<std::size_t>(r - 1)];
    text += std::to_string(target.Count());
    text += '\t';
    text += target.key;
    text += '\n';
  }
  // The selection is not empty here, so there is a final line feed to remove.
  text.pop_back();
  clipboard->setText(ToQString(text));
}

void TargetCommands::DeleteSelectedTargets() {
  // The rows are read before the reset, which moves the grid's current row to 0.
  const GridRows rows = grid_.SelectedRows();
  ResetTargetView([rows](cTargetList& targets) {
    if (rows.Empty()) return;
    // Erasing from the bottom keeps the remaining indexes valid: rows 2 to 3 erase index 2, then
    // 1. Going upwards, the second erase would hit the wrong target.
    for (int r = rows.bottom; r >= rows.top; --r) targets.Erase(static_cast<std::size_t>(r - 1));
  });
  if (rows.Empty()) return;
  // The status line counts the targets that are left.
  const LanguageTables& language = core_.ProcessValues().language;
  core_.Sink().SetStatus(wordListMode_ ? WordListStatusLine(core_.Targets(), language)
                                       : SearchStatusLine(core_.Request(), core_.Targets(), language));
}

// The copy reads the rows that the deletion then removes, so it has to come first.
void TargetCommands::CutSelectedTargets() {
  CopySelectedTargets();
  DeleteSelectedTargets();
}

void TargetCommands::SelectAllTargets() { grid_.SelectRows(1, grid_.RowCount() - 1); }

void TargetCommands::TargetAtCaret() {
  const TextPane* pane = core_.Document().view;
  if (pane == nullptr) return;
  const int caret = pane->SelectionStart();
  const std::size_t count = core_.Targets().size();
  for (std::size_t i = 0; i < count; ++i) {
    cTarget& target = core_.TargetAt(i);
    // Positions of another document's targets say nothing about this one.
    if (!ShownHere(target)) continue;
    for (int k = 0; k < target.Count(); ++k) {
      const cStart& occurrence = target.starts[static_cast<std::size_t>(k)];
      // The end is exclusive: an occurrence at 10 of length 4 holds carets 10 to 13, not 14.
      if (occurrence.start <= caret && caret < occurrence.start + occurrence.length) {
        // Set before the row changes, so that the selection this sets off shows occurrence k and
        // not the earlier position.
        target.current = k;
        if (grid_.CurrentRow() != static_cast<int>(i) + 1) grid_.SetCurrentRow(static_cast<int>(i) + 1);
        return;
      }
    }
  }
}

void TargetCommands::TargetOpenedHere() {
  if (!wordListMode_) HighlightTargets();
  // Follows the colouring, which ends by moving the selection to the start of the text.
  StepOccurrence(OccurrenceStep::Show);
  states_.openHere = states_.openElsewhere = false;
  Publish();
}

// openHere is left alone, as the document can still be opened in this window.
void TargetCommands::TargetOpenedElsewhere() {
  states_.openElsewhere = false;
  Publish();
}

void TargetCommands::Publish() {
  if (states_ == published_) return;
  // Stored before the signal, so a slot that leads back here compares with the states just sent.
  published_ = states_;
  emit commandStatesChanged(states_);
}

}  // namespace varlo
