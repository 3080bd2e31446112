// The export command of a main window ("E&xporter…" in "Ci&bles" and in the
// grid pop-up): the export dialog, then the window's targets, the selected
// rows alone or all of them, written to the file chosen in the format
// chosen (results/export_formats.h).
//
// A file that cannot be opened or written is told by a warning naming it; a
// failed write leaves the old file whole. As with the result file, quoting
// a corpus result's documents leaves the window with no document open, and
// the view closes it too.
#pragma once

namespace varlo {

class TfrmExport;
struct GridRows;
struct WindowParts;

// `selection` is the grid's, in its rows (the first target is row 1).
void ExportTargetsCommand(TfrmExport& dialog, const WindowParts& window, const GridRows& selection);

}  // namespace varlo
