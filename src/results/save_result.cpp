#include "results/save_result.h"

#include "app/blank_trim.h"

namespace varlo {

std::string ResultFileName(std::string_view typed) { return std::string(TrimBlanks(typed)); }

ResultFileStatus SaveResult(const ResultFileChoice& file, const ResultSource& source,
                            const ResultSections& sections, ExtractDocuments& documents) {
  ResultFile out;
  const ResultFileStatus opened =
      out.Open(file.path, file.append ? ResultFileMode::Append : ResultFileMode::Replace);
  if (opened != ResultFileStatus::Saved) return opened;
  if (file.utf8) {
    Utf8Sink converted(out);
    WriteResult(source, sections, documents, converted);
  } else {
    WriteResult(source, sections, documents, out);
  }
  return out.Finish();
}

}  // namespace varlo
