// How fast documents load, and how much memory loading takes at its peak.
//
// The transcriptions come from the environment: VARLO_BENCH_RTF and
// VARLO_BENCH_TXT name an RTF and a text file (for instance written by
// bench/generate_transcription.py). A name not given is replaced by a 50 MB
// transcription of this bench's own, written once to the temp folder.
//
// Each file is loaded on one thread and on every core (threads:0; only a
// plain text shares its reading among threads).
//
// Reported per file: bytes per second of Load, and peak_heap_ratio, the most
// heap the loading held at once (the document included) divided by the
// file's size. The heap is counted by replacing the global allocation
// functions of this program.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "base/parallel_tasks.h"
#include "document/rtf_document.h"

namespace {

std::atomic<std::size_t> liveHeap{0};
std::atomic<std::size_t> peakHeap{0};

void CountAllocation(void* p) {
  const std::size_t live = liveHeap += malloc_usable_size(p);
  std::size_t peak = peakHeap.load();
  while (live > peak && !peakHeap.compare_exchange_weak(peak, live)) {
  }
}

}  // namespace

// The replacements below pair malloc with free on purpose; GCC sees only the
// inlined free behind a delete expression and takes it for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  CountAllocation(p);
  return p;
}

void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  liveHeap -= malloc_usable_size(p);
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

constexpr std::size_t kOwnSize = 50u << 20;

// A small metafile: header, a window extent and the end record.
constexpr const char* kGlyphHex =
    "010009000003110000000000000000000000050000000c021000200003000000"
    "0000";

// Pseudo-French words, the accented ones as they are written in each format.
std::string OwnTranscription(bool rtf) {
  static const char* const kWords[] = {
      "le",         "roy",       "de",       "France",  "chevalier", "escuyer", "seigneur", "ville",
      "ch\xE2teau", "\xE9glise", "apr\xE8s", "ledit",   "icelle",    "fut",     "donn\xE9", "moustier",
      "et",         "la",        "en",       "ladicte", "cens",      "rente",   "terre",    "pr\xE9vost",
      "abb\xE9",    "conte",     "ann\xE9",  "mil",     "quatre",    "cens",    "vingt"};
  constexpr std::size_t kWordCount = sizeof kWords / sizeof kWords[0];
  std::uint32_t seed = 1;
  auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };

  std::string out;
  out.reserve(kOwnSize + 4096);
  if (rtf) {
    out +=
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Garamond;}}\r\n"
        "{\\*\\generator load bench;}\\viewkind4\\uc1\\pard\\f0\\fs24 ";
  }
  bool verso = false;
  for (std::size_t words = 1; out.size() < kOwnSize; ++words) {
    for (const char* c = kWords[next() % kWordCount]; *c != '\0'; ++c) {
      const auto byte = static_cast<unsigned char>(*c);
      if (rtf && byte >= 0x80) {
        static const char kDigits[] = "0123456789abcdef";
        out += "\\'";
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
      } else {
        out += *c;
      }
    }
    out += ' ';
    if (words % 300 == 0) {
      out += rtf ? "\\'b1 " : "\xB1 ";
      out += rtf ? (verso ? "\\'be " : "\\'f2 ") : (verso ? "\xBE " : "\xF2 ");
      verso = !verso;
    }
    if (words % 900 == 0) {
      out += rtf ? std::string("\\'ad{\\pict\\wmetafile8\\picw847\\pich423 ") + kGlyphHex + "}" : "\xAD";
    }
    if (words % 350 == 0) out += rtf ? "{\\footnote \\pard\\plain\\fs20 Lecture incertaine.}" : "\xB9";
    if (words % 100 == 0) out += rtf ? "\\par\r\n\\pard " : "\r\n";
    if (rtf && words % 12 == 0) out += "\r\n";
  }
  if (rtf) out += "}";
  return out;
}

std::string InputPath(const char* variable, bool rtf) {
  if (const char* given = std::getenv(variable); given != nullptr && *given != '\0') return given;
  const auto path = std::filesystem::temp_directory_path() / (rtf ? "varlo_load_bench.rtf" : "varlo_load_bench.txt");
  std::error_code error;
  if (std::filesystem::file_size(path, error) < kOwnSize || error) {
    std::ofstream(path, std::ios::binary) << OwnTranscription(rtf);
  }
  return path.string();
}

void BM_Load(benchmark::State& state, const char* variable, bool rtf) {
  const std::string path = InputPath(variable, rtf);
  const auto size = static_cast<double>(std::filesystem::file_size(path));
  const varlo::MarkerChars markers;
  const int threads = varlo::ThreadsFor(static_cast<int>(state.range(0)));
  std::size_t peak = 0;
  std::size_t textSize = 0;
  for (auto _ : state) {
    const std::size_t before = liveHeap.load();
    peakHeap = before;
    {
      varlo::cRtf doc;
      doc.Load(path, markers, threads);
      textSize = doc.text.size();
      benchmark::DoNotOptimize(doc.text.data());
    }
    peak = std::max(peak, peakHeap.load() - before);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["file_MB"] = size / 1e6;
  state.counters["text_MB"] = static_cast<double>(textSize) / 1e6;
  state.counters["peak_heap_ratio"] = static_cast<double>(peak) / size;
}

// One thread, and every core.
void OnThreads(benchmark::internal::Benchmark* bench) {
  bench->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

BENCHMARK_CAPTURE(BM_Load, rtf, "VARLO_BENCH_RTF", true)->Apply(OnThreads);
BENCHMARK_CAPTURE(BM_Load, text, "VARLO_BENCH_TXT", false)->Apply(OnThreads);

}  // namespace

BENCHMARK_MAIN();
