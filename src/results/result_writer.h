// The result of a search or a word list, written as text: the information
// header, the target list and the extracts, in that order, each only when
// chosen. Every line ends in CR LF and every text is written byte for byte.
//
// The writer knows nothing of windows: it reads the targets, the request
// and the corpus entries it is given, quotes the extracts through
// ExtractDocuments (which a corpus result leaves with no document open) and
// hands its bytes to a sink.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/byte_sink.h"
#include "base/language_tables.h"
#include "results/extract_documents.h"
#include "results/extracts.h"
#include "results/target_runs.h"
#include "search/search_request.h"
#include "search/targets.h"

namespace varlo {

// The sections chosen in the result dialog. A references choice matters
// only with its section.
struct ResultSections {
  bool header = true;          // "Informations"
  bool list = true;            // "Liste"
  bool listReferences = true;  // the list's "Références"
  ExtractKind extracts = ExtractKind::None;
  bool extractReferences = true;  // the extracts' "Références"
};

// What the result is made of, all owned by the window that writes it.
struct ResultSource {
  const cTargetList& targets;
  const SearchRequest& request;
  std::string_view documentPath;             // the window's document, empty when none
  std::span<const std::string> corpusPaths;  // the corpus entries, in corpus order
  const LanguageTables& language;
  // The target list as sorted runs, written in place of `targets` (which
  // are then none) by a corpus word list that never held them all; its
  // lines were made with or without their references already.
  const TargetRuns* runs = nullptr;
};

void WriteResult(const ResultSource& source, const ResultSections& sections, ExtractDocuments& documents,
                 ByteSink& out);

}  // namespace varlo
