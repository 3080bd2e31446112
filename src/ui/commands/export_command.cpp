/*
 * Asks the export dialog for a path and choices, then hands them with the core's targets to the
 * export writer, run inside WriteQuotingDocuments so that the view follows if the writing closes
 * the document.
 */
#include "ui/commands/export_command.h"

#include "app/window_core.h"
#include "collections/collection_messages.h"
#include "ui/commands/save_result_command.h"
#include "ui/forms/frm_export.h"
#include "ui/forms/window_parts.h"
#include "ui/platform/qt_text.h"
#include "ui/widgets/target_grid.h"

namespace varlo {

void ExportTargetsCommand(TfrmExport& dialog, const WindowParts& window, const GridRows& selection) {
  WindowCore& core = window.core;
  if (!dialog.ShowFor(core.Request().context, !selection.Empty(), core.DocumentPath())) return;
  ExportChoices choices = dialog.Choices();
  if (dialog.SelectedOnly()) {
    // Grid rows count from 1 and targets from 0, both ends included, so rows 3 to 5 become targets
    // 2 to 4.
    choices.only =
        TargetRange{static_cast<std::size_t>(selection.top - 1), static_cast<std::size_t>(selection.bottom - 1)};
  }
  const std::string& path = dialog.FilePath();
  WriteQuotingDocuments(window, [&] {
    if (SaveExport(path, WriteMode::Replace, core.Targets(), core.DocumentPath(), choices, core) !=
        WriteStatus::Saved) {
      core.Sink().ShowWarning(CannotWriteFileText(core.ProcessValues().language, ToCp1252(FromNativePath(path))));
    }
  });
}

}  // namespace varlo
