// Rule tables read from the text of a rules file, for tests that state their
// rules inline.
#pragma once

#include <string_view>

#include "orthography/rules_file.h"

namespace varlo::test {

inline RuleTables RulesFromText(std::string_view text) {
  RuleTables tables;
  ReadRules(tables, text);
  return tables;
}

}  // namespace varlo::test
