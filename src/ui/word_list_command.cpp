#include "ui/word_list_command.h"

#include "app/window_core.h"
#include "search/document_label.h"
#include "search/word_list_run.h"
#include "search/word_list_scan.h"
#include "ui/corpus_progress.h"
#include "ui/frm_word.h"
#include "ui/target_commands.h"
#include "ui/window_parts.h"

namespace varlo {
namespace {

// The word list over the open document, or over each corpus document in
// turn as the core's corpus run goes through them for a search: each one
// reported before it is read, a missing one told and skipped, no document
// open afterwards. Returns the sort code applied.
int RunCoreWordList(WindowCore& core) {
  const Process& process = core.process;
  if (!core.request.useCorpus) {
    return RunWordList(core.request, core.document, process.rules, process.language, core.sink, core.targets);
  }
  const std::vector<std::string>& corpus = process.corpus.Entries();
  core.CloseDocument();
  const int count = static_cast<int>(corpus.size());
  for (int i = 0; i < count; ++i) {
    if (!core.sink.ReportProgress(i + 1, count)) break;
    if (core.OpenDocument(corpus[i], true, false)) {
      WordScan(core.document, core.request, core.request.filters, DocumentLabel(corpus[i]), process.rules,
               core.targets);
    }
    core.CloseDocument();
  }
  return FinishWordList(core.request, core.targets, process.language, core.sink);
}

}  // namespace

bool WordListCommand(TfrmWord& dialog, const WindowParts& window) {
  WindowCore& core = window.core;
  if (!dialog.ShowFor(core)) return false;
  SetWordListFields(core.request, dialog.Choices(), core.HasDocument(), core.process.corpus.IsOpen());
  window.targets.ResetTargetView(true);
  if (core.request.useCorpus) window.closeDocument();
  const int sortCode = RunCoreWordList(core);
  window.progress.Finish();
  window.targets.ShowWordListTargets(sortCode);
  return true;
}

}  // namespace varlo
