/*
 * Describes most of the target commands as rows of one table, each with its menu items, its
 * button, the state that enables it and the call it runs. One pass over the table sets the present
 * states and connects the clicks, and a copy of it then answers every change of state. Commands
 * whose enabling is not decided here are connected separately at the end.
 */
#include "ui/commands/target_command_binding.h"

#include <QAction>
#include <QToolButton>
#include <functional>
#include <vector>

#include "ui/commands/target_commands.h"
#include "ui/forms/main_menus.h"
#include "ui/forms/main_toolbar.h"

namespace varlo {
namespace {

// The items and the button, if any, of one command, and its state.
struct Binding {
  std::vector<QAction*> items;
  // Null for a command that has menu items alone.
  QToolButton* button;
  // Names a flag of the states without holding a value, so the same row can be read against each
  // new set of states.
  bool TargetCommandStates::*state;
  // Empty when the command is only enabled here and its click is handled elsewhere.
  std::function<void()> run;
};

void Enable(const Binding& binding, const TargetCommandStates& states) {
  const bool on = states.*binding.state;
  for (QAction* item : binding.items) item->setEnabled(on);
  if (binding.button != nullptr) binding.button->setEnabled(on);
}

}  // namespace

void BindTargetCommands(TargetCommands& commands, const MainMenus& m, MainToolbar& toolbar) {
  using S = TargetCommandStates;
  TargetCommands* c = &commands;
  // The actions and buttons are borrowed from the menus and the toolbar, and have to exist
  // whenever the states change.
  const std::vector<Binding> bindings = {
      {{m.mnuSortText, m.mnuGridSortText}, nullptr, &S::haveTargets, [c] { c->SortByText(); }},
      {{m.mnuSortCount, m.mnuGridSortCount}, nullptr, &S::haveTargets, [c] { c->SortByCount(); }},
      {{m.mnuSortDocText, m.mnuGridSortDocText}, nullptr, &S::haveTargets, [c] { c->SortByDocumentText(); }},
      {{m.mnuSortDocCount, m.mnuGridSortDocCount}, nullptr, &S::haveTargets, [c] { c->SortByDocumentCount(); }},
      {{m.mnuSelectAll, m.mnuGridSelectAll}, nullptr, &S::haveTargets, [c] { c->SelectAllTargets(); }},
      {{m.mnuSaveTarget}, toolbar.btnSaveTarget, &S::haveTargets, nullptr},
      {{m.mnuExport, m.mnuGridExport}, nullptr, &S::haveTargets, nullptr},
      {{m.mnuPlot, m.mnuGridPlot}, nullptr, &S::haveTargets, nullptr},
      {{m.mnuUp}, toolbar.btnUp, &S::lineUp, [c] { c->MoveRow(false); }},
      {{m.mnuDown}, toolbar.btnDown, &S::lineDown, [c] { c->MoveRow(true); }},
      {{m.mnuFirst}, toolbar.btnFirst, &S::first, [c] { c->StepOccurrence(OccurrenceStep::First); }},
      {{m.mnuPrevious}, toolbar.btnPrevious, &S::previous, [c] { c->StepOccurrence(OccurrenceStep::Previous); }},
      {{m.mnuNext}, toolbar.btnNext, &S::next, [c] { c->StepOccurrence(OccurrenceStep::Next); }},
      {{m.mnuLast}, toolbar.btnLast, &S::last, [c] { c->StepOccurrence(OccurrenceStep::Last); }},
      // Opening a target's document is the window's: it runs them itself.
      {{m.mnuGridOpenHere}, toolbar.btnOpenHere, &S::openHere, nullptr},
      {{m.mnuGridOpenElsewhere}, toolbar.btnOpenElsewhere, &S::openElsewhere, nullptr},
  };
  for (const Binding& binding : bindings) {
    // The signal tells only of later changes, so the states as they stand now are applied once by
    // hand.
    Enable(binding, commands.States());
    // An empty function must not be connected: calling it on a click would throw.
    if (!binding.run) continue;
    // With the commands object as context, Qt drops the connection when that object is destroyed,
    // so the captured pointer is not used after it.
    for (QAction* item : binding.items) QObject::connect(item, &QAction::triggered, c, binding.run);
    if (binding.button != nullptr) QObject::connect(binding.button, &QToolButton::clicked, c, binding.run);
  }
  // The table is captured by value because the local one ends with this function.
  QObject::connect(c, &TargetCommands::commandStatesChanged, c, [bindings](const TargetCommandStates& states) {
    for (const Binding& binding : bindings) Enable(binding, states);
  });

  // Cut and delete, like the target at the caret below, are connected without a state, so nothing
  // here enables or disables them.
  for (QAction* cut : {m.mnuCut, m.mnuGridCut}) {
    QObject::connect(cut, &QAction::triggered, c, [c] { c->CutSelectedTargets(); });
  }
  for (QAction* del : {m.mnuDelete, m.mnuGridDelete}) {
    QObject::connect(del, &QAction::triggered, c, [c] { c->DeleteSelectedTargets(); });
  }
  QObject::connect(m.mnuTextTarget, &QAction::triggered, c, [c] { c->TargetAtCaret(); });
}

}  // namespace varlo
