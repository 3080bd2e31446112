#include "ui/desktop.h"

#include "collections/collection_messages.h"
#include "ui/frm_info.h"
#include "ui/frm_start.h"
#include "ui/qt_text.h"
#include "ui/ui_services.h"

namespace varlo {

void ReportUnwritableSettings(Desktop& desktop, QWidget* parent) {
  const Process& process = desktop.process;
  desktop.ui.ReportError(parent, ToQString(CannotWriteFileText(process.language, process.settingsFile)));
}

void CreateSharedDialogs(Desktop& desktop) { desktop.info = new TfrmInfo(desktop.process.language, desktop.start); }

}  // namespace varlo
