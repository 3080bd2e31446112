// The rules and requests of the word-list tests.
//
// words.rul: the blank, ',' and the carriage return end words; '.' and '!'
// end sentences; the line feed ends paragraphs; '-', the apostrophe and the
// page and folio markers are symbols. 'é' upper-cases to 'É', which
// substitutes to 'E', and the pair PH=F rewrites "ph". Its one filter line
// keeps the words that begin with CH.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "orthography/rule_tables.h"
#include "orthography/rules_file.h"
#include "search/search_request.h"

namespace varlo::test {

inline const std::string kWordsFixtures = VARLO_FIXTURES_DIR "/words";

inline RuleTables WordListRules() {
  RuleTables tables;
  EXPECT_TRUE(LoadRules(tables, kWordsFixtures + "/words.rul"));
  return tables;
}

inline SearchRequest WordListRequest(ResultForm resultForm, bool showSymbols) {
  SearchRequest request;
  request.resultForm = resultForm;
  request.showSymbols = showSymbols;
  return request;
}

}  // namespace varlo::test
