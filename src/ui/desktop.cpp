/*
 * Builds the dialogs shared by the main windows and reports a settings file that cannot be
 * written. The dialogs are stored as plain pointers in the Desktop.
 */
#include "ui/desktop.h"

#include "collections/collection_messages.h"
#include "ui/frm_add_str.h"
#include "ui/frm_corpus.h"
#include "ui/frm_find.h"
#include "ui/frm_genoa.h"
#include "ui/frm_info.h"
#include "ui/frm_result.h"
#include "ui/frm_start.h"
#include "ui/frm_thesaurus.h"
#include "ui/frm_word.h"
#include "ui/qt_text.h"
#include "ui/ui_services.h"

namespace varlo {

void ReportUnwritableSettings(Desktop& desktop, QWidget* parent) {
  const Process& process = desktop.process;
  desktop.ui.ReportError(parent, ToQString(CannotWriteFileText(process.language, process.settingsFile)));
}

// The start form must exist first, as it is passed to each dialog as parent. A second call would
// overwrite the pointers with new dialogs.
void CreateSharedDialogs(Desktop& desktop) {
  desktop.find = new TfrmFind(desktop, desktop.start);
  desktop.corpus = new TfrmCorpus(desktop.process.language, desktop.ui, desktop.start);
  desktop.thesaurus = new TfrmThesaurus(desktop.process.language, desktop.ui, desktop.start);
  desktop.word = new TfrmWord(desktop, desktop.start);
  desktop.info = new TfrmInfo(desktop.process.language, desktop.start);
  // The variant dialog asks for its strings through the add-a-string one.
  desktop.addString = new TfrmAddStr(desktop.process.language, desktop.start);
  // Dereferences addString, so that dialog has to be made before this one.
  desktop.genoa = new TfrmGenoa(desktop, *desktop.addString, desktop.start);
  desktop.result = new TfrmResult(desktop, desktop.start);
}

}  // namespace varlo
