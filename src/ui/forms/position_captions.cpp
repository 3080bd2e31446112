/*
 * Builds the French default captions afresh at each call; reordering them would mislabel the
 * rules.
 */
#include "ui/forms/position_captions.h"

namespace varlo {

QStringList PositionCaptions() {
  return {QString::fromUtf8("Indifférente"), QString::fromUtf8("Début de mot"), QString::fromUtf8("Fin de mot"),
          QString::fromUtf8("Milieu de mot"), QString::fromUtf8("Mot entier")};
}

}  // namespace varlo
