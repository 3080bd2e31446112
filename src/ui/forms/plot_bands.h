// What the dispersion plot of a window shows for some of its targets: a band
// per document, in the order the targets first name it, with a row per
// target of that document.
//
// The document open in the window gives its own length and marks; another
// document of a corpus result is read again for them. One that cannot be
// read is laid out over the stretch its occurrences cover, without a scale.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/widgets/dispersion_layout.h"

namespace varlo {

class WindowCore;
struct cTarget;

// How a row's target is found again in the window's list, which may have
// changed since the plot was made.
struct PlotTarget {
  std::string label;
  std::string key;
};

struct PlotContent {
  std::vector<PlotBand> bands;
  std::vector<std::vector<PlotTarget>> targets;  // by band, then row
};

[[nodiscard]] PlotContent PlotOfTargets(const WindowCore& core, std::span<const cTarget* const> targets);

}  // namespace varlo
