// The program's icons, drawn at run time with a painter so that they are
// sharp at every size and scale factor. Each is drawn on a 24 x 24 grid in
// ink and one accent colour; a disabled icon is drawn in grey.
#pragma once

#include <QIcon>

namespace varlo {

enum class IconKind {
  Open,
  Close,
  Find,
  WordList,
  SaveResult,
  LineUp,
  LineDown,
  FirstTarget,
  PreviousTarget,
  NextTarget,
  LastTarget,
  OpenHere,
  OpenElsewhere,
  Help,
  GoToMark,
  Information,
  ClosePane,
  Program,
};

[[nodiscard]] QIcon MakeIcon(IconKind kind);

}  // namespace varlo
