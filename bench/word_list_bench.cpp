// How fast a word list runs: every word of 100 MB of pseudo-French text,
// 10^5 of them distinct, recorded as targets, then sorted.
//
// The text comes from VARLO_BENCH_TXT, a text transcription written by
// bench/generate_transcription.py. Without it the bench writes its own once
// to the temp folder with that script:
//   generate_transcription.py --format txt --size-mb 100 --distinct 100000
// The rules are the bundled Varlo_nac.rul.
//
// BM_WordList scans the loaded text, or a part of it, and sorts the
// targets; BM_WordListFile does the whole word list once, from reading the
// file to the sort, for bench/word_list_vs_sort.sh to time beside
// `sort | uniq -c`. Both report the numbers of distinct words and of
// occurrences, and take the threads that the scan may use (0: the
// machine's cores).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/parallel_tasks.h"
#include "document/rtf_document.h"
#include "orthography/rules_file.h"
#include "search/page_positions.h"
#include "search/target_order.h"
#include "search/word_list_scan.h"

namespace {

std::string TextPath() {
  if (const char* given = std::getenv("VARLO_BENCH_TXT"); given != nullptr && *given != '\0') {
    return given;
  }
  const auto path = std::filesystem::temp_directory_path() / "varlo_word_list_bench.txt";
  if (!std::filesystem::exists(path)) {
    const std::string command = "python3 '" VARLO_BENCH_DIR
                                "/generate_transcription.py'"
                                " --format txt --size-mb 100 --distinct 100000 --out '" +
                                path.string() + "'";
    if (std::system(command.c_str()) != 0) std::abort();
  }
  return path.string();
}

const varlo::RuleTables& Rules() {
  static const varlo::RuleTables tables = [] {
    varlo::RuleTables t;
    if (!varlo::LoadRules(t, VARLO_SAMPLES_DIR "/Varlo_nac.rul")) std::abort();
    return t;
  }();
  return tables;
}

const varlo::cRtf& Document() {
  static const varlo::cRtf document = [] {
    varlo::cRtf d;
    d.Load(TextPath(), Rules().markers);
    if (!d.loaded) std::abort();
    return d;
  }();
  return document;
}

varlo::SearchRequest Request(std::int64_t resultForm, std::int64_t threads) {
  varlo::SearchRequest request;
  request.resultForm = static_cast<varlo::ResultForm>(resultForm);
  request.threads = varlo::ThreadsFor(static_cast<int>(threads));
  return request;
}

void Report(benchmark::State& state, const varlo::cTargetList& targets, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["words"] = static_cast<double>(targets.size());
  state.counters["occurrences"] = static_cast<double>(targets.TotalOccurrences());
}

void BM_WordList(benchmark::State& state) {
  const varlo::cRtf& document = Document();
  const varlo::SearchRequest request = Request(state.range(0), state.range(2));
  const std::string text =
      document.text.substr(0, document.text.size() * static_cast<std::size_t>(state.range(1)) / 100);
  const varlo::PagePositions pages(document.marks);
  varlo::cTargetList targets;
  for (auto _ : state) {
    state.PauseTiming();  // freeing the last run's targets is no part of this one
    targets.Clear();
    state.ResumeTiming();
    varlo::WordScanText(text, pages, request, request.filters, "", Rules(), targets);
    varlo::SortTargets(targets, varlo::SortKeyUp, false);
  }
  Report(state, targets, text.size());
}

// Every result form over the whole text, and the dialog's own form
// ("Modifiée") over a quarter and a half of it, which should take a quarter
// and a half of the time; on one thread, and the dialog's form on all.
BENCHMARK(BM_WordList)
    ->ArgNames({"result_form", "percent", "threads"})
    ->Args({static_cast<int>(varlo::ResultForm::Identical), 100, 1})
    ->Args({static_cast<int>(varlo::ResultForm::Upper), 100, 1})
    ->Args({static_cast<int>(varlo::ResultForm::Modified), 100, 1})
    ->Args({static_cast<int>(varlo::ResultForm::Modified), 50, 1})
    ->Args({static_cast<int>(varlo::ResultForm::Modified), 25, 1})
    ->Args({static_cast<int>(varlo::ResultForm::Modified), 100, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void BM_WordListFile(benchmark::State& state) {
  const std::string path = TextPath();
  const varlo::SearchRequest request = Request(state.range(0), state.range(1));
  varlo::cTargetList targets;
  std::size_t bytes = 0;
  for (auto _ : state) {
    varlo::cRtf document;
    document.Load(path, Rules().markers);
    targets.Clear();
    varlo::WordScan(document, request, request.filters, "", Rules(), targets);
    varlo::SortTargets(targets, varlo::SortKeyUp, false);
    bytes = document.text.size();
  }
  Report(state, targets, bytes);
}

BENCHMARK(BM_WordListFile)
    ->ArgNames({"result_form", "threads"})
    ->ArgsProduct({benchmark::CreateDenseRange(static_cast<int>(varlo::ResultForm::Identical),
                                               static_cast<int>(varlo::ResultForm::Modified), 1),
                   {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
