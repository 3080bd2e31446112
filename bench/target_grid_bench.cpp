// The target grid with 10^5 targets: colouring every occurrence of the
// open document red, sorting and pressing a title, and scrolling a page.
//
// The document is made here: 10^5 distinct words, ten to a line, each one
// occurrence of its own target, so the red runs are as many as the
// occurrences and the view positions cross a line feed every ten words.
// Each timing runs the Qt events it causes, so that the pane's colours and
// the grid's rows are drawn by the end of it. Run it without a display:
// QT_QPA_PLATFORM=offscreen is set when nothing else is.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/process.h"
#include "app/window_core.h"
#include "search/target_order.h"
#include "ui/commands/target_commands.h"
#include "ui/widgets/target_grid.h"
#include "ui/widgets/target_table_model.h"
#include "ui/widgets/text_pane_widget.h"

namespace {

constexpr int kWords = 100000;

class SilentSink final : public varlo::MessageSink {
 public:
  void ShowWarning(std::string_view) override {}
  void SetStatus(std::string_view) override {}
  [[nodiscard]] bool ReportProgress(int, int) override { return true; }
};

// One window's core, its main pane holding the made document, the grid and
// its commands, all shown.
struct Window {
  Window() {
    std::string text;
    text.reserve(static_cast<std::size_t>(kWords) * 8);
    int view = 0;
    core.ChangeTargets([&](varlo::cTargetList& targets) {
      for (int i = 0; i < kWords; ++i) {
        const std::string word = "w" + std::to_string(i * 7919 % kWords);
        varlo::cStart occurrence;
        occurrence.start = view;
        occurrence.length = static_cast<int>(word.size());
        bool created = false;
        targets.FindOrAdd("", word, created).starts.push_back(occurrence);
        text += word;
        const bool lineEnd = i % 10 == 9;
        text += lineEnd ? '\n' : ' ';
        view += occurrence.length + (lineEnd ? 2 : 1);
      }
    });
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "varlo_target_grid_bench.txt";
    std::ofstream(path, std::ios::binary) << text;
    core.Document().view = &pane;
    pane.resize(600, 800);
    pane.show();
    grid.resize(360, 800);
    grid.show();
    if (!core.OpenWindowDocument(path.string(), varlo::OpenOptions{.warn = true, .show = true})) {
      std::fprintf(stderr, "cannot open %s\n", path.c_str());
      std::exit(1);
    }
    std::filesystem::remove(path);
    commands.ShowSearchTargets(varlo::SortKeyUp);
    QApplication::processEvents();
  }

  varlo::Process process;
  SilentSink sink;
  varlo::WindowCore core{process, sink};
  varlo::TextPaneWidget pane;
  varlo::TargetGrid grid{core.Targets(), process.language};
  varlo::TargetCommands commands{core, grid};
};

Window& SharedWindow() {
  static Window window;
  return window;
}

void BM_HighlightTargets(benchmark::State& state) {
  Window& w = SharedWindow();
  for (auto _ : state) {
    state.PauseTiming();
    w.core.Document().ResetColours();
    QApplication::processEvents();
    state.ResumeTiming();
    w.commands.HighlightTargets();
    QApplication::processEvents();
  }
  state.counters["occurrences"] = static_cast<double>(w.core.Targets().TotalOccurrences());
  if (w.pane.ColourAt(w.core.Targets()[kWords - 1].starts[0].start) != varlo::TextColour::Red) {
    state.SkipWithError("the last occurrence is not red");
  }
}
BENCHMARK(BM_HighlightTargets)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SortByText(benchmark::State& state) {
  Window& w = SharedWindow();
  for (auto _ : state) {
    w.commands.SortByText();  // descending, then ascending again
    QApplication::processEvents();
  }
  state.counters["targets"] = static_cast<double>(w.core.Targets().size());
}
BENCHMARK(BM_SortByText)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PressTextTitle(benchmark::State& state) {
  Window& w = SharedWindow();
  for (auto _ : state) {
    w.commands.TitlePressed(varlo::TargetTableModel::TextColumn);  // the four key orders in turn
    QApplication::processEvents();
  }
}
BENCHMARK(BM_PressTextTitle)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ScrollGridPage(benchmark::State& state) {
  Window& w = SharedWindow();
  QScrollBar* bar = w.grid.verticalScrollBar();
  int value = 0;
  for (auto _ : state) {
    value = (value + 7919) % (bar->maximum() + 1);
    bar->setValue(value);
    w.grid.viewport()->repaint();
  }
}
BENCHMARK(BM_ScrollGridPage)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
