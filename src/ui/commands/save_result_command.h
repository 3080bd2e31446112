// The save command of a main window ("&Enregister" in "Ci&bles", the button
// "Enregistrer le résultat"): the result dialog, then the window's targets
// written to the file chosen, with the sections chosen.
//
// A file that cannot be opened or written is told by a warning naming it;
// a replace that fails leaves the old file whole. A result whose extracts
// came from corpus documents leaves the window with no document open, as
// the core's writer does; the view then closes it too, and the grid keeps
// the targets with none current.
#pragma once

#include <functional>

namespace varlo {

class TfrmResult;
struct WindowParts;

void SaveTargetsCommand(TfrmResult& dialog, const WindowParts& window);

// Runs `write`, a writer that quotes the targets' documents through the
// window's core, then closes in the view too a document the core closed to
// quote others; the grid then keeps the targets with none current.
void WriteQuotingDocuments(const WindowParts& window, const std::function<void()>& write);

}  // namespace varlo
