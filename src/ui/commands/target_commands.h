// What one main window does with its targets through the grid: fills and
// sorts it, shows the occurrences of the target selected in the main text
// pane, steps through them, moves from row to row, copies, cuts and deletes
// targets, finds the target under the caret and colours the occurrences of
// the open document red.
//
// The main text pane is the view bound to the core's main document; while
// none is bound, what would be shown or coloured is not. The targets are
// the core's, and change only through it: while these commands exist the
// grid's model follows the core's reports, and the current target is
// dropped as soon as the list is about to change, whoever changes it. After
// a search or a word list, ShowSearchTargets or ShowWordListTargets puts
// back the colours and the command states; a run cancelled before its scan
// leaves the list as it was and needs neither.
//
// Invariants a caller may rely on: after every ResetTargetView (so after
// every sort, deletion and search) there is no current target, no row is
// current, the open document is all black, and the occurrence and open
// commands are disabled. A current target is one of the list's own. The
// occurrences of a target are shown, stepped through and coloured only
// while its document is the one open in the window.
//
// Wiring in a main window, once its core's main document is bound to the
// main text pane:
//   grid = new TargetGrid(core.Targets(), process.language, targetPanel);
//   targets = std::make_unique<TargetCommands>(core, *grid);
//   BindTargetCommands(*targets, menus, toolbar);   // target_command_binding.h
// and, in the window's copy command, targets->CopySelectedTargets() when
// the grid has the focus.
#pragma once

#include <QObject>
#include <functional>

namespace varlo {

class TargetGrid;
class WindowCore;
class cTargetList;
struct cTarget;

// The kinds of StepOccurrence.
enum class OccurrenceStep : int { Show = 0, First = 1, Previous = 2, Next = 3, Last = 4 };

// Which target commands have something to act on.
struct TargetCommandStates {
  // The sorts, both select-alls and saving the result.
  bool haveTargets = false;
  bool lineUp = false;         // "&Monter", "Ligne précédente"
  bool lineDown = false;       // "&Descendre", "Ligne suivante"
  bool first = false;          // "&Début", "Première cible"
  bool previous = false;       // "&Précédente", "Cible précédente"
  bool next = false;           // "&Suivante", "Cible suivante"
  bool last = false;           // "&Fin", "Derniére cible"
  bool openHere = false;       // "Ouvrir dans la fenêtre"
  bool openElsewhere = false;  // "Ouvrir dans une autre fenêtre"

  friend bool operator==(const TargetCommandStates&, const TargetCommandStates&) = default;
};

class TargetCommands final : public QObject {
  Q_OBJECT

 public:
  // The grid's model follows the core's targets until these commands go.
  TargetCommands(WindowCore& core, TargetGrid& grid, QObject* parent = nullptr);
  ~TargetCommands() override;

  // After the core's search has sorted its targets with `sortCode`: the
  // grid shows them and the occurrences in the open document turn red.
  void ShowSearchTargets(int sortCode);
  // After the core's word list has sorted its targets with `sortCode`.
  void ShowWordListTargets(int sortCode);

  // The open document all black again; with `free`, every target freed.
  void ResetTargetView(bool free);
  void SortTargets(int code, bool byDocument);
  // "Trier par &texte", "Trier par nom&bre", "Trier par doc + texte",
  // "Trier par doc + nombre": each press of the same command reverses the
  // order it applied.
  void SortByText();
  void SortByCount();
  void SortByDocumentText();
  void SortByDocumentCount();
  // A press on the title of `column`: "#" toggles the count orders,
  // "Texte" runs through the four key orders, "Document" groups by
  // document under the present order and moves on to the next one.
  void TitlePressed(int column);

  void SelectTarget(int row);
  void StepOccurrence(OccurrenceStep kind);
  void ShowOccurrence();
  // "&Descendre" and "&Monter": the next or previous row becomes current.
  void MoveRow(bool down);
  void UpdateLineCommands(int row);
  // The sentence or paragraph of the current occurrence selected in the
  // main text pane, when the search had such a context.
  void SelectContext();

  void HighlightTargets();
  // The current target's document has just been opened here: outside a
  // word list every occurrence in it red, the current one shown, and
  // nothing left to open.
  void TargetOpenedHere();
  // The current target's document has been opened in another window.
  void TargetOpenedElsewhere();
  // The selected rows as "count<TAB>key" lines, with no line feed after the
  // last, on the clipboard; the clipboard is emptied first either way.
  void CopySelectedTargets();
  void DeleteSelectedTargets();
  // "Cou&per".
  void CutSelectedTargets();
  void SelectAllTargets();
  // The first target of the open document, in list order, with an
  // occurrence holding the caret of the main text pane becomes current,
  // with that occurrence as its current one.
  void TargetAtCaret();

  [[nodiscard]] int SortCode() const { return sortCode_; }
  [[nodiscard]] const cTarget* CurrentTarget() const { return currentTarget_; }
  [[nodiscard]] bool WordListMode() const { return wordListMode_; }
  [[nodiscard]] const TargetCommandStates& States() const { return states_; }

 signals:
  // Some command's state changed; `states` holds them all.
  void commandStatesChanged(const TargetCommandStates& states);

 private:
  // ResetTargetView with `change` run on the core's list.
  void ResetTargetView(const std::function<void(cTargetList&)>& change);
  void FillGrid(const std::function<void(cTargetList&)>& change);
  void SetSortCode(int code);
  // The target's document is the one open in the window.
  [[nodiscard]] bool ShownHere(const cTarget& target) const;
  // Word lists: the pane black but for the occurrences of `target`.
  void MarkOccurrences(const cTarget& target);
  void Publish();

  WindowCore& core_;
  TargetGrid& grid_;
  cTarget* currentTarget_ = nullptr;
  int sortCode_ = 0;
  bool wordListMode_ = false;
  TargetCommandStates states_;
  TargetCommandStates published_;
};

}  // namespace varlo

Q_DECLARE_METATYPE(varlo::TargetCommandStates)
