/*
 * Runs the dialog, then the count, then the display, leaving everything untouched when the dialog
 * is cancelled.
 */
#include "ui/commands/word_list_command.h"

#include "app/window_core.h"
#include "search/word_list_run.h"
#include "ui/commands/target_commands.h"
#include "ui/forms/frm_word.h"
#include "ui/forms/window_parts.h"
#include "ui/platform/corpus_progress.h"

namespace varlo {

bool WordListCommand(TfrmWord& dialog, const WindowParts& window) {
  WindowCore& core = window.core;
  if (!dialog.ShowFor(core)) return false;
  core.ApplyWordListChoices(dialog.Choices(), core.ProcessValues().corpus.IsOpen());
  // The choices must already be applied, because useCorpus is read from the request they fill; the
  // old targets go before the new count starts.
  window.targets.ResetTargetView(true);
  if (core.Request().useCorpus) window.closeDocument();
  const int sortCode = core.WordList(core.ProcessValues().corpus.Entries());
  window.progress.Finish();
  window.targets.ShowWordListTargets(sortCode);
  return true;
}

}  // namespace varlo
