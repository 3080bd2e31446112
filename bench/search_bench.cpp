// How fast the matching engine scans a document: SearchText over 100 MB of
// pseudo-French transcription with 1, 10 and 100 strings, read in upper
// case ("Majuscule") and in modified form ("Modifiée"), with the Find
// dialog's own defaults (context "Texte", separators ignored); and what
// each document of a corpus adds, with the scan's plan made once per search
// or once per document.
//
// The text is made here, the same for every run, and written once to the
// temp folder with the strings of each run, one per line, so that ripgrep can
// be timed on the same bytes:
//   rg -c -i -F -f /tmp/varlo_search_bench_10.pat /tmp/varlo_search_bench.txt
// The rules are the bundled Varlo_nac.rul. VARLO_BENCH_TXT names another
// text file to scan instead (bench/generate_transcription.py writes them).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/rtf_document.h"
#include "orthography/rules_file.h"
#include "search/document_scan.h"
#include "search/search_run.h"

namespace {

constexpr std::size_t kTextSize = 100u << 20;
constexpr std::size_t kVocabulary = 30000;

class Random {
 public:
  std::uint32_t Next() { return (seed_ = seed_ * 1664525u + 1013904223u) >> 8; }
  std::size_t Below(std::size_t n) { return Next() % n; }

 private:
  std::uint32_t seed_ = 7;
};

// Words of one to four syllables, some with the accented letters of code
// page 1252.
std::vector<std::string> Vocabulary(Random& random) {
  static const char* const kOnsets[] = {"",   "",   "b",  "c",  "ch", "d",  "f",  "g",  "j", "l",
                                        "m",  "n",  "p",  "ph", "qu", "r",  "s",  "t",  "v", "tr",
                                        "pr", "br", "gr", "cr", "fl", "pl", "st", "esc"};
  static const char* const kNuclei[] = {"a",   "e",  "i",  "o",  "u",    "ai",   "au",
                                        "eau", "ei", "ou", "oi", "\xE9", "\xE8", "y"};
  static const char* const kCodas[] = {"", "", "", "n", "s", "r", "l", "st", "x", "t", "m"};
  std::vector<std::string> words;
  words.reserve(kVocabulary);
  while (words.size() < kVocabulary) {
    std::string word;
    for (std::size_t s = 0, n = 1 + random.Below(4); s < n; ++s) {
      word += kOnsets[random.Below(std::size(kOnsets))];
      word += kNuclei[random.Below(std::size(kNuclei))];
      if (random.Below(3) == 0) word += kCodas[random.Below(std::size(kCodas))];
    }
    words.push_back(word);
  }
  return words;
}

// Sentences of 6 to 24 words, paragraphs of 40 to 160, a page and a folio
// marker every 300 words or so; frequent words are drawn far more often
// than rare ones.
std::string Transcription(const std::vector<std::string>& words, Random& random) {
  std::string text;
  text.reserve(kTextSize + 256);
  std::size_t sentence = 0, paragraph = 0, page = 0;
  bool verso = false;
  while (text.size() < kTextSize) {
    const double u = static_cast<double>(random.Below(1u << 20)) / (1u << 20);
    text += words[static_cast<std::size_t>(u * u * u * static_cast<double>(words.size()))];
    if (++page == 300) {
      text += verso ? " \xB1\xBE" : " \xB1\xF2";
      verso = !verso;
      page = 0;
    }
    if (++sentence < 6 + random.Below(19)) {
      text += random.Below(12) == 0 ? ", " : " ";
      continue;
    }
    sentence = 0;
    text += '.';
    if (++paragraph < 3 + random.Below(6)) {
      text += ' ';
      continue;
    }
    paragraph = 0;
    text += '\n';
  }
  return text;
}

struct Corpus {
  std::string text;
  std::vector<std::string> words;
  varlo::RuleTables tables;
};

std::filesystem::path TempFile(const std::string& name) { return std::filesystem::temp_directory_path() / name; }

const Corpus& TheCorpus() {
  static const Corpus corpus = [] {
    Corpus c;
    Random random;
    c.words = Vocabulary(random);
    if (const char* given = std::getenv("VARLO_BENCH_TXT"); given != nullptr && *given != '\0') {
      varlo::cRtf document;
      document.Load(given, varlo::MarkerChars());
      c.text = document.text;
    } else {
      c.text = Transcription(c.words, random);
      const auto path = TempFile("varlo_search_bench.txt");
      std::error_code error;
      if (std::filesystem::file_size(path, error) != c.text.size() || error) {
        std::ofstream(path, std::ios::binary) << c.text;
      }
    }
    if (!varlo::LoadRules(c.tables, VARLO_SAMPLES_DIR "/Varlo_nac.rul")) std::abort();
    return c;
  }();
  return corpus;
}

// n strings of three bytes or more without accents, from frequent to rare,
// written to a pattern file for ripgrep.
std::vector<std::string> SearchStrings(const Corpus& corpus, std::size_t n) {
  std::vector<std::string> chosen;
  for (std::size_t k = 0; chosen.size() < n; ++k) {
    const std::string& word = corpus.words[(k * k * 37 + k * 11) % corpus.words.size()];
    bool plain = word.size() >= 3;
    for (const char c : word) plain = plain && static_cast<unsigned char>(c) < 0x80;
    if (plain) chosen.push_back(word);
  }
  std::ofstream patterns(TempFile("varlo_search_bench_" + std::to_string(n) + ".pat"), std::ios::binary);
  for (const std::string& s : chosen) patterns << s << '\n';
  return chosen;
}

// `count` strings read in `orthography`, with the Find dialog's defaults.
varlo::SearchRequest Request(const Corpus& corpus, varlo::Orthography orthography, std::size_t count) {
  varlo::SearchRequest request;
  for (const std::string& s : SearchStrings(corpus, count)) {
    auto string = std::make_unique<varlo::cArrow>();
    string->SetValue(s);
    request.strings.push_back(std::move(string));
  }
  request.SetOrthography(orthography);
  request.ignoreSeparators = true;
  request.resultForm =
      orthography == varlo::Orthography::Upper ? varlo::ResultForm::Upper : varlo::ResultForm::Modified;
  varlo::PrepareStrings(request, corpus.tables);
  return request;
}

void BM_SearchText(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  const varlo::SearchRequest request =
      Request(corpus, static_cast<varlo::Orthography>(state.range(0)), static_cast<std::size_t>(state.range(1)));
  const varlo::PagePositions pages;
  std::int64_t occurrences = 0;
  std::size_t targets = 0;
  for (auto _ : state) {
    varlo::cTargetList found;
    varlo::SearchText(corpus.text, pages, request, request.strings, request.filters, "", corpus.tables, found);
    occurrences = found.TotalOccurrences();
    targets = found.size();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus.text.size()));
  state.counters["occurrences"] = static_cast<double>(occurrences);
  state.counters["targets"] = static_cast<double>(targets);
}

BENCHMARK(BM_SearchText)
    ->ArgNames({"orthography", "strings"})
    ->ArgsProduct({{static_cast<int>(varlo::Orthography::Upper), static_cast<int>(varlo::Orthography::Modified)},
                   {1, 10, 100}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// What one more document of a corpus costs, with 10 or 1000 strings in
// "Modifiée": the scan of an empty document (its fixed cost) and of one of
// 100 KB, under a plan made for each document (plan 0) or once for the
// whole search (1).
void BM_CorpusDocument(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  const bool shared = state.range(0) != 0;
  const std::string document = corpus.text.substr(0, static_cast<std::size_t>(state.range(1)));
  const varlo::SearchRequest request =
      Request(corpus, varlo::Orthography::Modified, static_cast<std::size_t>(state.range(2)));
  const varlo::ScanPlan plan(request, request.strings, request.filters, corpus.tables);
  const varlo::PagePositions pages;
  for (auto _ : state) {
    varlo::cTargetList found;
    if (shared) {
      varlo::SearchText(document, pages, plan, "document", found);
    } else {
      varlo::SearchText(document, pages, request, request.strings, request.filters, "document", corpus.tables, found);
    }
    benchmark::DoNotOptimize(found.size());
  }
}

BENCHMARK(BM_CorpusDocument)
    ->ArgNames({"plan", "bytes", "strings"})
    ->ArgsProduct({{0, 1}, {0, 100 << 10}, {10, 1000}})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
