// The target list section of a result file.
//
// One line per target in the list's order, then one empty line. With
// references a line holds the key, a tab and the number of occurrences, for
// a corpus target a tab and its document's file name, then a tab and a page
// and folio reference at every occurrence whose page, folio or side differs
// from the occurrence before it (the first always gives one). Without
// references a line is the key alone. Keys are written byte for byte.
#pragma once

#include <string>

#include "base/byte_sink.h"
#include "search/targets.h"

namespace varlo {

// The line of one target, without its line end, appended to `line`, for a
// writer that builds many lines in one buffer.
void AppendTargetLine(std::string& line, const cTarget& target, bool references);
// The same line on its own.
[[nodiscard]] std::string FormatTargetLine(const cTarget& target, bool references);

// The whole section, its lines built on up to `threads` threads (0 and 1:
// one); the bytes are the same for any number.
void WriteTargetList(const cTargetList& targets, bool references, int threads, ByteSink& out);

// The section's lines gathered in one buffer and handed to the sink in
// pieces: each line is appended to Line(), then ended by EndLine; End adds
// the empty line after the last and hands over what is left.
class TargetListPieces {
 public:
  explicit TargetListPieces(ByteSink& out) : out_(out) {}
  [[nodiscard]] std::string& Line() { return piece_; }
  void EndLine();
  void End();

 private:
  ByteSink& out_;
  std::string piece_;
};

}  // namespace varlo
