/*
 * Runs a writer and compares whether the core has a document before and after, which is how the
 * view learns that it was closed.
 */
#include "ui/commands/save_result_command.h"

#include "app/window_core.h"
#include "ui/commands/target_commands.h"
#include "ui/forms/frm_result.h"
#include "ui/forms/window_parts.h"

namespace varlo {

void SaveTargetsCommand(TfrmResult& dialog, const WindowParts& window) {
  WindowCore& core = window.core;
  if (!dialog.ShowFor(core.Request().context)) return;
  WriteQuotingDocuments(window, [&] { (void)core.SaveResult(dialog.FileChoice(), dialog.Sections()); });
}

void WriteQuotingDocuments(const WindowParts& window, const std::function<void()>& write) {
  // Has to be read before `write`, which may change the answer.
  const bool hadDocument = window.core.HasDocument();
  write();
  if (hadDocument && !window.core.HasDocument()) {
    window.closeDocument();
    window.targets.ResetTargetView(false);
  }
}

}  // namespace varlo
