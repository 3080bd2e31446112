/*
 * Turns the size wanted for one of two panels into the pair of sizes QSplitter takes.
 */
#include "ui/widgets/splitter_sizes.h"

#include <QSplitter>
#include <algorithm>

namespace varlo {

void SetPanelSize(QSplitter& splitter, int index, int size) {
  if (splitter.count() != 2) return;
  const QList<int> sizes = splitter.sizes();
  const int total = sizes[0] + sizes[1];
  QList<int> wanted{0, 0};
  wanted[index] = size;
  // Of 300 pixels, 120 for index 0 leaves 180.
  wanted[1 - index] = std::max(1, total - size);
  splitter.setSizes(wanted);
}

}  // namespace varlo
