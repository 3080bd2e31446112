// The word-list command of a main window ("Liste de &mots", the button
// "Liste des mots"): the word-list dialog, then every word of the open
// document, or of each corpus document in turn, counted as targets and
// shown in the grid.
//
// Cancelling the dialog changes nothing: the targets, the filters and the
// request stay as they were. After OK the request's word-list fields are
// set, the old targets freed, and a corpus run closes the document first
// (core and view), shows its progress and may be stopped between two
// documents; the targets found until then are kept and shown. The grid
// then marks in red the occurrences of the target selected.
#pragma once

namespace varlo {

class TfrmWord;
struct WindowParts;

// True when the word list ran.
bool WordListCommand(TfrmWord& dialog, const WindowParts& window);

}  // namespace varlo
