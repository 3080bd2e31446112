// The captions of the five position rules of a search string, in the order
// of their values (Anywhere first), as the "Position" radio groups of the
// Find and add-a-string dialogs show them before any language replaces them.
#pragma once

#include <QStringList>

namespace varlo {

[[nodiscard]] QStringList PositionCaptions();

}  // namespace varlo
