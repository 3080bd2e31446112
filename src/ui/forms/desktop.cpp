/*
 * Fills the Desktop with the dialogs that the main windows share, and tells the user when the
 * settings file cannot be written. Each dialog is made once and reached afterwards through its
 * pointer in the Desktop.
 */
#include "ui/forms/desktop.h"

#include "collections/collection_messages.h"
#include "ui/forms/frm_add_str.h"
#include "ui/forms/frm_corpus.h"
#include "ui/forms/frm_export.h"
#include "ui/forms/frm_find.h"
#include "ui/forms/frm_genoa.h"
#include "ui/forms/frm_info.h"
#include "ui/forms/frm_result.h"
#include "ui/forms/frm_start.h"
#include "ui/forms/frm_thesaurus.h"
#include "ui/forms/frm_word.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"

namespace varlo {

void ReportUnwritableSettings(Desktop& desktop, QWidget* parent) {
  const Process& process = desktop.process;
  desktop.ui.ReportError(parent, ToQString(CannotWriteFileText(process.language, process.settingsFile)));
}

// Expects desktop.start to be set, since it becomes the parent that destroys the dialogs. Until
// this has run the dialog pointers are null.
void CreateSharedDialogs(Desktop& desktop) {
  desktop.find = new TfrmFind(desktop, desktop.start);
  desktop.corpus = new TfrmCorpus(desktop.process.language, desktop.ui, desktop.start);
  desktop.thesaurus = new TfrmThesaurus(desktop.process.language, desktop.ui, desktop.start);
  desktop.word = new TfrmWord(desktop, desktop.start);
  desktop.info = new TfrmInfo(desktop.process.language, desktop.start);
  // The variant dialog asks for its strings through the add-a-string one.
  desktop.addString = new TfrmAddStr(desktop.process.language, desktop.start);
  // The reference to the add-a-string dialog is taken here, so addString must already point to
  // one.
  desktop.genoa = new TfrmGenoa(desktop, *desktop.addString, desktop.start);
  desktop.result = new TfrmResult(desktop, desktop.start);
  desktop.exportDialog = new TfrmExport(desktop, desktop.start);
}

}  // namespace varlo
