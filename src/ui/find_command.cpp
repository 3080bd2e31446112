/*
 * Takes a search from the dialog or the command line, prepares its variants, and has the core run
 * it before the targets are shown.
 */
#include "ui/find_command.h"

#include "app/window_core.h"
#include "ui/desktop.h"
#include "ui/document_view.h"
#include "ui/frm_find.h"
#include "ui/frm_genoa.h"
#include "ui/target_commands.h"

namespace varlo {

FindCommand::FindCommand(Desktop& desktop, WindowCore& core, DocumentView& documents, TargetCommands& targets)
    : desktop_(desktop), core_(core), documents_(documents), targets_(targets) {}

void FindCommand::MenuFind() {
  if (desktop_.process.startup.searchStrings) {
    FindFromCommandLine();
  } else {
    FindFromDialog();
  }
}

void FindCommand::ButtonFind() { FindFromDialog(); }

void FindCommand::FindFromDialog() {
  // A dialog that ends without a search leaves the targets as they were.
  if (!desktop_.find->FindFromDialog(core_)) return;
  Run(desktop_.genoa->ReviewStep(core_));
}

void FindCommand::FindFromCommandLine() {
  Process& process = desktop_.process;
  // When no search can be taken, nothing runs; otherwise the variants are used without asking the
  // user.
  if (!TakeCommandLineSearch(core_.request, process.startup, core_.HasDocument(), process.corpus.IsOpen())) return;
  Run(core_.VariantsWithoutReview());
}

void FindCommand::Run(const VariantStep& variants) {
  const SearchOutcome outcome = core_.Search(variants, desktop_.process.corpus.Entries());
  // A cancelled run skips both the closing of the view and the new display.
  if (outcome.cancelled) return;
  // The corpus run closed the document behind the view's back.
  if (core_.request.useCorpus) documents_.CloseDocument();
  targets_.ShowSearchTargets(outcome.sortCode);
}

}  // namespace varlo
