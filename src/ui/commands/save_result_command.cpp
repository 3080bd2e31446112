#include "ui/commands/save_result_command.h"

#include "app/window_core.h"
#include "ui/forms/frm_result.h"
#include "ui/commands/target_commands.h"
#include "ui/forms/window_parts.h"

namespace varlo {

void SaveTargetsCommand(TfrmResult& dialog, const WindowParts& window) {
  WindowCore& core = window.core;
  if (!dialog.ShowFor(core.Request().context)) return;
  const bool hadDocument = core.HasDocument();
  (void)core.SaveResult(dialog.FileChoice(), dialog.Sections());
  if (hadDocument && !core.HasDocument()) {
    window.closeDocument();
    window.targets.ResetTargetView(false);
  }
}

}  // namespace varlo
