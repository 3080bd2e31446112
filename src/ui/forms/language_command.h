// "&Langue" of the Options menu: a language file chosen in the program
// folder is loaded, named in the settings, and given to every open main
// window with its three menus; the dialogs take it each time they are shown.
#pragma once

namespace varlo {

struct Desktop;
class TfrmMain;

void LanguageCommand(Desktop& desktop, TfrmMain& window);

}  // namespace varlo
