/*
 * Both ways to search end in Run and differ in where the request comes from and in the variant
 * step they pass: the dialog's review, or the core's step without one. Run searches, then brings
 * the view into line and refills the grid.
 */
#include "ui/commands/find_command.h"

#include "app/window_core.h"
#include "ui/commands/target_commands.h"
#include "ui/forms/desktop.h"
#include "ui/forms/frm_find.h"
#include "ui/forms/frm_genoa.h"
#include "ui/platform/corpus_progress.h"

namespace varlo {

FindCommand::FindCommand(Desktop& desktop, WindowParts window) : desktop_(desktop), window_(std::move(window)) {}

void FindCommand::MenuFind() {
  if (desktop_.process.startup.searchStrings) {
    FindFromCommandLine();
  } else {
    FindFromDialog();
  }
}

void FindCommand::ButtonFind() { FindFromDialog(); }

void FindCommand::FindFromDialog() {
  if (!desktop_.find->FindFromDialog(window_.core)) return;
  Run(desktop_.genoa->ReviewStep(window_.core));
}

void FindCommand::FindFromCommandLine() {
  Process& process = desktop_.process;
  WindowCore& core = window_.core;
  if (!core.TakeCommandLineSearch(process.startup, process.corpus.IsOpen())) return;
  Run(core.VariantsWithoutReview());
}

void FindCommand::Run(const VariantStep& variants) {
  WindowCore& core = window_.core;
  const SearchOutcome outcome = core.Search(variants, desktop_.process.corpus.Entries());
  // Comes before the cancelled test, so the progress is ended whichever way the run went.
  window_.progress.Finish();
  // Leaving before the document is closed and the grid refilled keeps the old targets on show.
  if (outcome.cancelled) return;
  // The corpus run closed the document behind the view's back.
  if (core.Request().useCorpus) window_.closeDocument();
  window_.targets.ShowSearchTargets(outcome.sortCode);
}

}  // namespace varlo
