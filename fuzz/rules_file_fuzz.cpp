// Reads arbitrary bytes as a rules file, then puts the same bytes through
// every comparison the tables drive: modified forms, target keys and the
// filters of every filter line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/language_tables.h"
#include "orthography/compared_forms.h"
#include "orthography/filters.h"
#include "orthography/rules_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  varlo::RuleTables tables;
  varlo::ReadRules(tables, bytes);

  const std::string text = varlo::ModifiedForm(tables, bytes);
  const int n = static_cast<int>(bytes.size());
  for (int form = 0; form < 3; ++form) {
    (void)varlo::TargetKeyText(tables, bytes.c_str(), n, form, form != 2);
  }

  varlo::cFilterList filters;
  for (const std::string& line : tables.filterLines) varlo::AddFilterPatterns(filters, line);
  for (int start = 0; start < n && start < 64; ++start) {
    for (bool skip : {false, true}) {
      (void)varlo::FilterAccepts(tables, bytes.c_str() + start, n - start, skip, filters);
    }
  }
  (void)varlo::FindFilterLine(tables, std::string_view(bytes).substr(0, 1));
  (void)varlo::FilterListEntries(tables, varlo::LanguageTables{});
  // A substitution never lengthens a text.
  if (text.size() > bytes.size()) __builtin_trap();
  return 0;
}
