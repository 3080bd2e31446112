#include "ui/forms/open_target.h"

#include <string>

#include "app/window_core.h"
#include "search/document_label.h"
#include "search/document_scan.h"
#include "search/search_run.h"
#include "search/targets.h"
#include "search/word_list_run.h"
#include "search/word_list_scan.h"
#include "ui/commands/document_view.h"
#include "ui/commands/target_commands.h"
#include "ui/forms/desktop.h"
#include "ui/forms/frm_main.h"

namespace varlo {
namespace {

constexpr int kOffset = 25;

// The options of `from` that shape what a search or word list finds and
// shows; its strings, filters, generation and right sort stay its own.
void TakeRunOptions(const SearchRequest& from, SearchRequest& to) {
  to.SetOrthography(from.orthography);
  to.ignoreSeparators = from.ignoreSeparators;
  to.context = from.context;
  to.allStrings = from.allStrings;
  to.inOrder = from.inOrder;
  to.resultAsOrthography = from.resultAsOrthography;
  to.resultForm = from.resultForm;
  to.showSymbols = from.showSymbols;
  to.filterNames = from.filterNames;
  to.useCorpus = false;
}

// Runs the search or word list of `from` over the document open in `to`.
void RepeatRun(TfrmMain& from, TfrmMain& to) {
  WindowCore& source = from.Core();
  WindowCore& core = to.Core();
  const Process& process = core.process;
  TakeRunOptions(source.request, core.request);
  if (from.Targets().WordListMode()) {
    WordScan(core.document, core.request, source.request.filters, {}, process.rules, core.targets);
    to.Targets().ShowWordListTargets(FinishWordList(core.request, core.targets, process.language, core.sink));
    return;
  }
  SearchDocument(core.document, core.request, source.request.strings, source.request.filters, {}, process.rules,
                 core.targets);
  to.Targets().ShowSearchTargets(FinishSearch(core.request, core.targets, process.language, core.sink));
}

}  // namespace

void OpenTargetHere(TfrmMain& window) {
  const cTarget* target = window.Targets().CurrentTarget();
  if (target == nullptr) return;
  // The label belongs to the target, which the document's closing leaves.
  const std::string path = LabelToPath(target->label);
  window.Documents().CloseDocument();
  window.Core().documentPath = path;
  window.Documents().OpenDocument(path, true, true);
  window.Targets().TargetOpenedHere();
}

TfrmMain* OpenTargetElsewhere(Desktop& desktop, TfrmMain& window) {
  const cTarget* target = window.Targets().CurrentTarget();
  if (target == nullptr) return nullptr;
  const std::string path = LabelToPath(target->label);
  auto* other = new TfrmMain(desktop);
  other->move(window.pos() + QPoint(kOffset, kOffset));
  other->show();
  other->Core().documentPath = path;
  if (!other->Documents().OpenDocument(path, false, true)) {
    delete other;
    return nullptr;
  }
  RepeatRun(window, *other);
  window.Targets().TargetOpenedElsewhere();
  return other;
}

}  // namespace varlo
