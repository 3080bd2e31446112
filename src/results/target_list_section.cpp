#include "results/target_list_section.h"

#include <optional>

#include "results/reference_format.h"
#include "search/document_label.h"

namespace varlo {

std::string FormatTargetLine(const cTarget& target, bool references) {
  std::string line = target.key;
  if (!references) return line;
  line += '\t';
  line += std::to_string(target.Count());
  if (target.HasLabel()) {
    line += '\t';
    line += LabelFileName(target.label);
  }
  std::optional<PageFolio> remembered;
  for (std::size_t k = 0; k < target.starts.size(); ++k) {
    const PageFolio& place = target.starts.PlaceAt(k);
    if (place == remembered) continue;
    remembered = place;
    line += '\t';
    AppendReference(line, place.page, place.folio, place.side);
  }
  return line;
}

void WriteTargetList(const cTargetList& targets, bool references, ByteSink& out) {
  for (std::size_t t = 0; t < targets.size(); ++t) out.Write(FormatTargetLine(targets[t], references) + "\r\n");
  out.Write("\r\n");
}

}  // namespace varlo
