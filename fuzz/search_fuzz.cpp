// Runs a whole search and a whole word list over an arbitrary document, as
// the window runs them, and writes each result, in code page 1252 and in
// UTF-8.
//
// The input is eight option bytes, then the search strings one a line up
// to an empty line, then the document:
//   0  orthography (mod 4)           4  generation level, 1 + (mod 4)
//   1  context (mod 4)               5  one bit per filter line of the rules
//   2  bits: ignore separators, all strings, in order, result as the
//      orthography, symbols, sort from the right, the bundled rules (else
//      the defaults), symbols in the word list
//   3  result form (mod 3), and the word list's ((byte / 4) mod 3)
//   6  bits: header, list, list references, extract references, then two
//      bits of extract kind and one for a sort after the run
//   7  the sort code of that sort (mod 6); bit 7 groups it by document
// A string line's first byte is its position (low three bits, mod 5) and
// its exclusion (bit 3); the string is the rest of the line, and a string
// is kept to kMaxStringBytes, as a user types it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/process.h"
#include "app/window_core.h"
#include "base/byte_sink.h"
#include "base/code_page_1252.h"
#include "base/message_sink.h"
#include "document/rtf_reader.h"
#include "document/view_positions.h"
#include "orthography/filters.h"
#include "orthography/rules_file.h"
#include "results/result_writer.h"
#include "search/genor_generation.h"
#include "search/search_request.h"
#include "search/target_order.h"
#include "search/word_list_run.h"

namespace {

constexpr std::size_t kOptionBytes = 8;
constexpr std::size_t kMaxStrings = 8;
constexpr std::size_t kMaxStringBytes = 32;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool Bit(unsigned char byte, int bit) { return ((byte >> bit) & 1) != 0; }

class QuietSink final : public varlo::MessageSink {
 public:
  void ShowWarning(std::string_view) override {}
  void SetStatus(std::string_view) override {}
  bool ReportProgress(int, int) override { return true; }
};

// The bundled rules file and its variant rules, read once; the defaults
// stand beside them.
struct BundledRules {
  varlo::RuleTables tables;
  varlo::GenorRules genor;
};

const BundledRules& Bundled() {
  static const BundledRules rules = [] {
    BundledRules r;
    Check(varlo::LoadRules(r.tables, VARLO_BUNDLED_RULES));
    Check(varlo::LoadGenorRules(r.genor, r.tables, VARLO_BUNDLED_RULES));
    return r;
  }();
  return rules;
}

// Takes the strings off the front of `rest`, through the empty line that ends them.
varlo::cArrowList ReadStrings(std::string_view& rest) {
  varlo::cArrowList strings;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line.empty()) break;
    if (line.size() == 1 || strings.size() == kMaxStrings) continue;
    auto string = std::make_unique<varlo::cArrow>();
    string->SetValue(std::string(line.substr(1, kMaxStringBytes)));
    string->position = static_cast<std::int16_t>((line[0] & 7) % 5);
    string->exclude = Bit(static_cast<unsigned char>(line[0]), 3);
    strings.push_back(std::move(string));
  }
  return strings;
}

// Every occurrence lies inside the document.
void CheckTargets(const varlo::cTargetList& targets, int end) {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    for (const varlo::cStart& start : targets[i].starts) {
      Check(start.start >= 0 && start.length >= 0 && start.start + start.length <= end);
    }
  }
}

// The result in code page 1252 and in UTF-8: the second is the first converted.
void CheckResult(varlo::WindowCore& window, const varlo::ResultSections& sections) {
  const varlo::ResultSource source = window.Result();
  varlo::StringSink plain;
  varlo::WriteResult(source, sections, window, plain);
  varlo::StringSink converted;
  varlo::Utf8Sink utf8(converted);
  varlo::WriteResult(source, sections, window, utf8);
  Check(converted.Bytes() == varlo::cp1252::ToUtf8(plain.Bytes()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kOptionBytes) return 0;
  const std::uint8_t* o = data;
  std::string_view rest(reinterpret_cast<const char*>(data + kOptionBytes), size - kOptionBytes);

  varlo::Process process;
  if (Bit(o[2], 6)) {
    process.rules = Bundled().tables;
    process.genorRules = Bundled().genor;
  }
  QuietSink sink;
  varlo::WindowCore window(process, sink);
  varlo::cArrowList strings = ReadStrings(rest);
  varlo::cRtf& document = window.Document();
  varlo::ReadDocument(document, rest, process.rules.markers);
  document.loaded = true;
  const int end = varlo::ViewPositionIndex(document.text).ViewOf(document.text.size());

  varlo::FindDialogChoices find;
  find.orthography = static_cast<varlo::Orthography>(o[0] % 4);
  find.context = static_cast<varlo::Context>(o[1] % 4);
  find.separators = Bit(o[2], 0);
  find.allChecked = Bit(o[2], 1);
  find.orderChecked = Bit(o[2], 2);
  find.allEnabled = find.orderEnabled = find.context != varlo::Context::Text;
  find.asOrthography = Bit(o[2], 3);
  find.symbols = Bit(o[2], 4);
  find.rightSort = Bit(o[2], 5);
  find.result = static_cast<varlo::ResultForm>(o[3] % 3);
  find.generationLevel = 1 + o[4] % 4;
  varlo::cFilterList filters;
  for (std::size_t i = 0; i < process.rules.filterLines.size() && i < 8; ++i) {
    if (Bit(o[5], static_cast<int>(i))) varlo::AddFilterPatterns(filters, process.rules.filterLines[i]);
  }
  window.SetFilters(std::move(filters), {});
  varlo::ResultSections sections{.header = Bit(o[6], 0),
                                 .list = Bit(o[6], 1),
                                 .listReferences = Bit(o[6], 2),
                                 .extracts = static_cast<varlo::ExtractKind>((o[6] >> 4) & 3),
                                 .extractReferences = Bit(o[6], 3)};
  const auto afterRun = [&] {
    CheckTargets(window.Targets(), end);
    if (Bit(o[6], 6)) window.SortTargets(o[7] % 6, Bit(o[7], 7));
    CheckResult(window, sections);
  };

  if (!strings.empty()) {
    window.SetSearchStrings(std::move(strings));
    window.ApplyFindChoices(find, false);
    const varlo::VariantStep variants = [&process](varlo::SearchRequest& request) {
      (void)varlo::GenerateVariants(request.strings, process.genorRules, request.generationLevel, nullptr);
      return true;
    };
    Check(!window.Search(variants, {}).cancelled);
    afterRun();
  }

  varlo::WordDialogChoices words;
  words.result = static_cast<varlo::ResultForm>((o[3] / 4) % 3);
  words.symbols = Bit(o[2], 7);
  words.rightSort = Bit(o[2], 5);
  window.ApplyWordListChoices(words, false);
  (void)window.WordList({});
  afterRun();
  return 0;
}
