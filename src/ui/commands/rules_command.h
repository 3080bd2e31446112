// The main window's "&Règles" command: another rules file chosen in the
// program folder replaces the rule tables of the whole program.
//
// A file that loads becomes the `Rules` setting, by its name only, so the
// next start looks for it in the program folder; the filter lists of the
// Find and the word-list dialogs are refilled from its filters, all
// unchecked. A cancelled dialog or a file that cannot be opened changes
// nothing and says nothing. The Genor rules stay those read at start, and
// the filters a window already made active keep their patterns.
#pragma once

class QWidget;

namespace varlo {

struct Desktop;

void RulesCommand(Desktop& desktop, QWidget* window);

}  // namespace varlo
