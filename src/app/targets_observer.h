// What a window's target list tells whoever shows it: that the list is
// about to change, and that it has changed.
//
// Every change to the list, a search, a word list, a sort or a deletion,
// comes between one pair of these reports, and nothing changes the list
// outside such a pair. Between the two the list may hold anything: a view
// reads no target of it, and a pointer into it is dropped at the first.
// A search cancelled before its scan leaves the list as it was and reports
// nothing.
#pragma once

namespace varlo {

class TargetsObserver {
 public:
  virtual void TargetsAboutToChange() = 0;
  virtual void TargetsChanged() = 0;

 protected:
  ~TargetsObserver() = default;
};

}  // namespace varlo
