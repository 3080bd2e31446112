#include "results/reference_format.h"

#include <cstdio>

namespace varlo {

std::string FormatReference(int page, int folio, int side) {
  // Two 32-bit numbers of at most 11 characters each, the letters and the tab.
  char buffer[32];
  const int length = std::snprintf(buffer, sizeof buffer, "p%04d\tf%04d%c", page, folio, side == 0 ? 'R' : 'V');
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace varlo
