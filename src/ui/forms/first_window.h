// What only the first main window does at start and only the last one does
// at the end.
//
// The first window reads the settings and the start-up options: its
// geometry and panels, the rules with their variant rules, the interface
// language, the corpus and its own thesaurus, the filters named on the
// command line; then it posts the Open and Find commands, which run once
// the event loop runs as if chosen from the menu. Every start-up option it
// has used is emptied, except the search strings, which the Find command
// takes over when it runs enabled. The last window writes the window
// settings, frees what the whole program shares and closes the start form.
#pragma once

namespace varlo {

struct Desktop;
class TfrmMain;

// Makes the list of main windows, so call it only while there is none.
void SetUpFirstWindow(Desktop& desktop, TfrmMain& window);
// Ends with no list of main windows.
void ShutDownLastWindow(Desktop& desktop, const TfrmMain& window);

}  // namespace varlo
