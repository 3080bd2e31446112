// The documents the extracts are quoted from, as the result writer sees
// them: the window's main document, which the writer may replace.
//
// A corpus result quotes documents that are no longer open. The writer then
// closes the main document and opens the one it needs in its place, loaded
// without being shown; a missing file is reported to the user by the
// opening itself. The window core implements this with its document
// operations, the tests with a fake. The text seen through MainText stays
// valid until the next CloseDocument or OpenDocument.
#pragma once

#include <string>
#include <string_view>

#include "document/mark.h"

namespace varlo {

class ExtractDocuments {
 public:
  virtual ~ExtractDocuments() = default;

  // The main document's plain text; empty when no document is open.
  [[nodiscard]] virtual std::string_view MainText() const = 0;
  // The page, folio and side of the main document at a view position.
  [[nodiscard]] virtual MarkPosition PositionInfo(int viewPos) const = 0;

  virtual void CloseDocument() = 0;
  // Loads `path` into the main document with warn on and show off. False
  // when the file did not exist; the main document is then empty.
  [[nodiscard]] virtual bool OpenDocument(const std::string& path) = 0;
};

}  // namespace varlo
