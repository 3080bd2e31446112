// Closes a word under arbitrary variant rules. The first byte is the
// generation level: a digit stands for itself, any other byte for its value
// modulo 10. The word runs to the first line feed, and the rest is the body
// of a rules file's [Genor] section, read by the loader as the program reads
// it. The closure must keep to its bounds, list the word itself, and finish
// within a second of processor time whatever the rules, as an optimised
// build counts it.
#include <time.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "orthography/genor_closure.h"
#include "orthography/genor_rules.h"
#include "orthography/rule_tables.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// The rules loader reads a file, so each input's rules are written to one
// file of this process's own, removed when the fuzzer exits.
const std::filesystem::path& RulesPath() {
  static const std::filesystem::path path = [] {
    std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("genor_closure_fuzz." + std::to_string(getpid()) + ".rul");
    std::atexit([] { std::filesystem::remove(RulesPath()); });
    return p;
  }();
  return path;
}

varlo::GenorRules LoadRules(std::string_view section) {
  {
    std::ofstream file(RulesPath(), std::ios::binary | std::ios::trunc);
    file << "[Genor]\n" << section;
  }
  varlo::GenorRules rules;
  Check(varlo::LoadGenorRules(rules, varlo::RuleTables{}, RulesPath().string()));
  return rules;
}

// The processor time this thread has used, so that a busy machine does not
// make a closure look slow.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// This target always runs under coverage, AddressSanitizer and
// UndefinedBehaviorSanitizer instrumentation, which make the closure about
// ten times slower than an optimised build.
constexpr double kInstrumentedSeconds = 10.0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int level = data[0] >= '0' && data[0] <= '9' ? data[0] - '0' : data[0] % 10;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t split = rest.find('\n');
  const std::string_view word = rest.substr(0, split);
  const varlo::GenorRules rules =
      LoadRules(split == std::string_view::npos ? std::string_view() : rest.substr(split + 1));

  const double start = ThreadSeconds();
  const varlo::VariantClosureResult closure = varlo::VariantClosure(rules, word, level, nullptr);
  Check(ThreadSeconds() - start < kInstrumentedSeconds);

  Check(!closure.words.empty() && closure.words.size() <= varlo::kGenorClosureBound);
  bool wordListed = false;
  const varlo::IgnoringCaseLess less;
  for (std::size_t i = 0; i < closure.words.size(); ++i) {
    const std::string& variant = closure.words[i];
    wordListed = wordListed || variant == word;
    Check(variant == word || variant.size() <= varlo::kMaxVariantBytes);
    Check(i == 0 || less(closure.words[i - 1], variant));
  }
  Check(wordListed);
  return 0;
}
