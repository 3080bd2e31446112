// File dialog filters, from the form the forms are written with to Qt's.
//
// "Desc|*.ext|Desc2|*.*" becomes "Desc (*.ext);;Desc2 (*)". The patterns are
// those after each "|", so a description that carries patterns of its own
// in parentheses has them replaced: "Rich text file (*.rft)|*.rtf" offers
// "Rich text file (*.rtf)". Several patterns separated by ";" are kept, and
// "*.*" (every file) becomes "*". A description without its pattern is
// dropped.
#pragma once

#include <QString>

namespace varlo {

[[nodiscard]] QString QtFileFilter(const QString& filter);

}  // namespace varlo
