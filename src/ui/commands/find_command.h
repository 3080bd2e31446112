// The search commands of one main window: "&Rechercher", which runs the
// search given on the command line while its strings wait and the Find
// dialog otherwise, and the "Recherche" button, which always shows the
// dialog. A confirmed request runs over the open document or over the
// corpus, and its targets fill the grid with their occurrences red.
//
// Nothing else runs between the start of a run and the grid's refill:
// the dialogs are modal, and a run over the corpus shows its progress in a
// modal dialog, whose cancel stops it between two documents with the
// targets found until then. A run cancelled in the variant dialog leaves
// the targets and the grid as they were. After a run over the corpus the
// window has no document open, and shows none.
#pragma once

#include "search/search_run.h"
#include "ui/forms/window_parts.h"

namespace varlo {

struct Desktop;

class FindCommand {
 public:
  FindCommand(Desktop& desktop, WindowParts window);

  // "&Rechercher".
  void MenuFind();
  // The "Recherche" button.
  void ButtonFind();

  // The Find dialog bound to this window; on OK the search runs, its
  // variants under "Générée" reviewed in the variant dialog.
  void FindFromDialog();
  // The strings waiting from the command line become the window's, and
  // the search runs with the command line's options, without dialogs,
  // when there is a document or a corpus to search.
  void FindFromCommandLine();

 private:
  void Run(const VariantStep& variants);

  Desktop& desktop_;
  WindowParts window_;
};

}  // namespace varlo
