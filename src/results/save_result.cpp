/*
 * Opens the chosen file, writes the result into it, through a UTF-8 converter when asked, and
 * returns how that went.
 */
#include "results/save_result.h"

#include "base/blank_trim.h"

namespace varlo {

std::string ResultFileName(std::string_view typed) { return std::string(TrimBlanks(typed)); }

WriteStatus SaveResult(const ResultFileChoice& file, const ResultSource& source, const ResultSections& sections,
                       ExtractDocuments& documents) {
  AtomicFileWriter out;
  const WriteStatus opened = out.Open(file.path, file.append ? WriteMode::Append : WriteMode::Replace);
  if (opened != WriteStatus::Saved) return opened;
  if (file.utf8) {
    Utf8Sink converted(out);
    WriteResult(source, sections, documents, converted);
  } else {
    WriteResult(source, sections, documents, out);
  }
  // WriteResult returns nothing, so a failed write can be told only by this status.
  return out.Finish();
}

}  // namespace varlo
