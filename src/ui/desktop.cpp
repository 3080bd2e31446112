#include "ui/desktop.h"

#include "ui/frm_info.h"
#include "ui/frm_start.h"

namespace varlo {

void CreateSharedDialogs(Desktop& desktop) { desktop.info = new TfrmInfo(desktop.start); }

}  // namespace varlo
