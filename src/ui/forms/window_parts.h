// What the commands of the shared dialogs work on in the main window that
// gives them: its core, its target commands, the sink that shows the
// progress of its corpus runs, and the Close of its document.
//
// `progress` is the core's own sink (the core reports through it); the
// commands only end each run with Finish. `closeDocument` closes the
// document in the core and in the view alike, as the Close command does,
// but leaves the targets.
#pragma once

#include <functional>

namespace varlo {

class CorpusProgress;
class TargetCommands;
class WindowCore;

struct WindowParts {
  WindowCore& core;
  TargetCommands& targets;
  CorpusProgress& progress;
  std::function<void()> closeDocument;
};

}  // namespace varlo
