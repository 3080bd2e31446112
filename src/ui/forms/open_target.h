// Opening the document of the current target of a corpus result: in the
// window that shows the result, or in a new main window that repeats the
// search, or the word list, over that document alone.
#pragma once

namespace varlo {

struct Desktop;
class TfrmMain;

// "Ouvrir dans la fenêtre": the target's document replaces the one open,
// its occurrences red and the current one shown.
void OpenTargetHere(TfrmMain& window);

// "Ouvrir dans une autre fenêtre": a new main window, 25 pixels right of
// and below `window`, opens the target's document and runs `window`'s
// strings (or word list) and filters over it with `window`'s options. When
// the document is gone the new window is destroyed at once and nothing is
// said. Returns the new window, or null.
TfrmMain* OpenTargetElsewhere(Desktop& desktop, TfrmMain& window);

}  // namespace varlo
