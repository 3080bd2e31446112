/*
 * Points a PagePositions made without marks at one shared empty list.
 */
#include "search/page_positions.h"

namespace varlo {

namespace {

const cMarkList& NoMarks() {
  static const cMarkList none;
  return none;
}

}  // namespace

PagePositions::PagePositions() : marks_(&NoMarks()) {}

}  // namespace varlo
