#include "orthography/rule_tables.h"

namespace varlo {

RuleTables::RuleTables() {
  for (int c = 0; c < 256; ++c) {
    unsigned char upper = c < 32 ? 0 : static_cast<unsigned char>(c);
    if (c >= 'a' && c <= 'z') upper = static_cast<unsigned char>(c - 'a' + 'A');
    upperTable[c] = upper;
    substitutionTable[c] = upper;
  }
}

}  // namespace varlo
