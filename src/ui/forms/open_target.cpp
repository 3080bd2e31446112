/*
 * Both ways turn the current target's label into a path, open that document and then tell the
 * result window's Targets about it; the second also repeats the run in the new window. Without a
 * current target neither does anything.
 */
#include "ui/forms/open_target.h"

#include <string>

#include "app/window_core.h"
#include "search/document_label.h"
#include "search/targets.h"
#include "ui/commands/document_view.h"
#include "ui/commands/target_commands.h"
#include "ui/forms/desktop.h"
#include "ui/forms/frm_main.h"

namespace varlo {
namespace {

constexpr int kOffset = 25;

// Runs the search or word list of `from` over the document open in `to`.
void RepeatRun(TfrmMain& from, TfrmMain& to) {
  // Read from the source window, as the new one has run nothing yet; the flag picks both the run
  // and the way its result is shown.
  const bool wordList = from.Targets().WordListMode();
  const int sortCode = to.Core().RepeatRun(from.Core(), wordList);
  if (wordList) {
    to.Targets().ShowWordListTargets(sortCode);
  } else {
    to.Targets().ShowSearchTargets(sortCode);
  }
}

}  // namespace

void OpenTargetHere(TfrmMain& window) {
  const cTarget* target = window.Targets().CurrentTarget();
  if (target == nullptr) return;
  // The label belongs to the target, which the document's closing leaves.
  const std::string path = LabelToPath(target->label);
  window.Documents().CloseDocument();
  (void)window.Documents().OpenWindowDocument(path, OpenOptions{.warn = true, .show = true});
  window.Targets().TargetOpenedHere();
}

TfrmMain* OpenTargetElsewhere(Desktop& desktop, TfrmMain& window) {
  const cTarget* target = window.Targets().CurrentTarget();
  if (target == nullptr) return nullptr;
  const std::string path = LabelToPath(target->label);
  auto* other = new TfrmMain(desktop);
  other->move(window.pos() + QPoint(kOffset, kOffset));
  other->show();
  // The repeated run needs a document in `other`, so a failed open must end here.
  if (!other->Documents().OpenWindowDocument(path, OpenOptions{.warn = false, .show = true})) {
    delete other;
    return nullptr;
  }
  RepeatRun(window, *other);
  window.Targets().TargetOpenedElsewhere();
  return other;
}

}  // namespace varlo
