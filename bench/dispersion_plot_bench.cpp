// The dispersion plot with 10^5 ticks, which must be drawn in under 100 ms:
// laying the plot out, painting the widget (on one row, and spread over a
// hundred rows), and the PNG picture and the SVG of it. The occurrences
// stand at random places in a text of 10^7 view positions, as a word list's
// target does over a long transcription. Run it without a display:
// QT_QPA_PLATFORM=offscreen is set when nothing else is.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <map>
#include <memory>
#include <random>

#include "ui/widgets/dispersion_plot.h"

namespace {

constexpr int kTicks = 100000;
constexpr int kLength = 10000000;

std::vector<varlo::PlotBand> Bands(int rows) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> position(0, kLength - 1);
  varlo::PlotBand band{"", kLength, {}, {}};
  for (int page = 0; page < 400; ++page)
    band.marks.push_back({page * (kLength / 400), QString("p. %1").arg(page + 1), true});
  for (int r = 0; r < rows; ++r) {
    varlo::PlotRow& row = band.rows.emplace_back();
    row.caption = QString("TARGET%1").arg(r);
    for (int i = 0; i < kTicks / rows; ++i) row.positions.push_back(position(random));
    std::sort(row.positions.begin(), row.positions.end());
  }
  return {band};
}

// The plots made, by rows; they go before the application does.
std::map<int, std::unique_ptr<varlo::DispersionPlot>> plots;

// A shown plot, 1200 pixels wide, of 10^5 ticks over `rows` rows.
varlo::DispersionPlot& ShownPlot(int rows) {
  std::unique_ptr<varlo::DispersionPlot>& plot = plots[rows];
  if (!plot) {
    plot = std::make_unique<varlo::DispersionPlot>();
    plot->resize(1200, 100);
    plot->SetBands(Bands(rows));
    plot->show();
    QApplication::processEvents();
  }
  return *plot;
}

void BM_Layout(benchmark::State& state) {
  const std::vector<varlo::PlotBand> bands = Bands(static_cast<int>(state.range(0)));
  varlo::DispersionPlot& plot = ShownPlot(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    varlo::DispersionLayout layout(bands, plot.font(), 1200);
    benchmark::DoNotOptimize(layout.Height());
  }
}
BENCHMARK(BM_Layout)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_Paint(benchmark::State& state) {
  varlo::DispersionPlot& plot = ShownPlot(static_cast<int>(state.range(0)));
  for (auto _ : state) plot.repaint();
}
BENCHMARK(BM_Paint)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_Picture(benchmark::State& state) {
  varlo::DispersionPlot& plot = ShownPlot(100);
  for (auto _ : state) benchmark::DoNotOptimize(plot.ToImage());
}
BENCHMARK(BM_Picture)->Unit(benchmark::kMillisecond);

void BM_Svg(benchmark::State& state) {
  varlo::DispersionPlot& plot = ShownPlot(100);
  for (auto _ : state) benchmark::DoNotOptimize(plot.ToSvg());
}
BENCHMARK(BM_Svg)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  plots.clear();
  return 0;
}
