// The dispersion plot: its ticks stand where the occurrences are along each
// document, a click on a tick reports that occurrence, the SVG holds every
// tick, and the plot window opened from the targets menu shows the clicked
// occurrence in the text and saves the plot.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>
#include <filesystem>

#include "dialog_session.h"
#include "document/view_positions.h"
#include "search/document_label.h"
#include "support/recording_sink.h"
#include "ui/forms/frm_plot.h"
#include "ui/forms/text_area.h"
#include "ui/platform/ui_fonts.h"
#include "ui/widgets/dispersion_plot.h"
#include "ui/widgets/target_grid.h"
#include "ui/widgets/text_pane_widget.h"
#include "ui_session.h"

Q_DECLARE_METATYPE(varlo::PlotHit)

namespace varlo::test {
namespace {

constexpr int kWidth = 640;

// The columns of the red ticks across the middle of `row` of `band`, one per
// run of red pixels.
std::vector<int> RedColumns(DispersionPlot& plot, int band, int row) {
  const QImage image = plot.grab().toImage();
  const int y = static_cast<int>(plot.Layout().Bands()[band].rows[row].box.center().y());
  std::vector<int> columns;
  bool inRun = false;
  for (int x = 0; x < image.width(); ++x) {
    const bool red = image.pixelColor(x, y) == QColor(Qt::red);
    if (red && !inRun) columns.push_back(x);
    inRun = red;
  }
  return columns;
}

PlotBand Band(QString title, int length, std::vector<std::vector<int>> rows) {
  PlotBand band{std::move(title), length, {{length / 2, "p. 2", true}}, {}};
  for (std::size_t i = 0; i < rows.size(); ++i) band.rows.push_back({QString("ROW%1").arg(i), std::move(rows[i])});
  return band;
}

// A plot of `bands`, laid out and shown at kWidth.
struct ShownPlot {
  explicit ShownPlot(std::vector<PlotBand> bands) {
    plot.resize(kWidth, 10);
    plot.SetBands(std::move(bands));
    plot.show();
    if (!QTest::qWaitForWindowExposed(&plot)) qFatal("the plot is never shown");
  }
  QPoint At(int band, int row, int x) const {
    return {x, static_cast<int>(plot.Layout().Bands()[band].rows[row].box.center().y())};
  }
  DispersionPlot plot;
};

struct PlotSession : UiSession {
  PlotSession() {
    std::filesystem::copy_file(std::filesystem::path(VARLO_SAMPLES_DIR) / "Varlo_nac.rul", Root() / "Varlo_nac.rul");
  }

  // The first window with `text` open and searched for "ville", as written.
  TfrmMain* SearchedWindow(const std::string& text) {
    process.startup.startDocument = Write("ville.txt", text).string();
    TfrmMain* window = OpenWindow();
    if (!QTest::qWaitFor([window] { return window->Core().HasDocument(); })) return nullptr;
    OnDialogs([](QDialog& dialog) {
      Control<QLineEdit>(dialog, "edWord").setText("ville");
      Choose(dialog, "pnlOrtho", Orthography::Identical);
      Click(dialog, "OKBtn");
    });
    window->Menus().mnuFind->trigger();
    return window;
  }
};

TfrmPlot* PlotWindowOf(const TfrmMain& window) { return window.findChild<TfrmPlot*>("frmPlot"); }

}  // namespace

class DispersionPlotTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallFonts();
    qRegisterMetaType<PlotHit>();
  }

  // Ticks at the start, the middle and the end of a row span it evenly; a
  // tick at a quarter of the text of another row stands halfway to the
  // middle one; the same position in a document twice as long stands half
  // as far along.
  void ticksStandWhereTheOccurrencesAre() {
    ShownPlot shown({Band("", 1000, {{0, 500, 1000}, {250}}), Band("long.rtf", 2000, {{500}})});
    const std::vector<int> first = RedColumns(shown.plot, 0, 0);
    QCOMPARE(first.size(), std::size_t{3});
    QVERIFY(first[0] < first[1] && first[1] < first[2]);
    QVERIFY(std::abs((first[1] - first[0]) - (first[2] - first[1])) <= 1);
    const std::vector<int> quarter = RedColumns(shown.plot, 0, 1);
    QCOMPARE(quarter.size(), std::size_t{1});
    QVERIFY(std::abs(quarter[0] - (first[0] + first[1]) / 2) <= 1);
    const std::vector<int> longer = RedColumns(shown.plot, 1, 0);
    QCOMPARE(longer.size(), std::size_t{1});
    QVERIFY(std::abs(longer[0] - quarter[0]) <= 1);
  }

  void clickReportsTheOccurrenceUnderIt() {
    // The second row's occurrences are not in text order.
    ShownPlot shown({Band("", 1000, {{100, 600}, {900, 300}})});
    const std::vector<int> first = RedColumns(shown.plot, 0, 0);
    const std::vector<int> second = RedColumns(shown.plot, 0, 1);
    QSignalSpy clicks(&shown.plot, &DispersionPlot::occurrenceClicked);
    const struct {
      QPoint at;
      std::optional<PlotHit> hit;
    } cases[] = {
        {shown.At(0, 0, first[1]), PlotHit{0, 0, 1}},
        {shown.At(0, 0, first[0] + 2), PlotHit{0, 0, 0}},
        {shown.At(0, 1, second[0]), PlotHit{0, 1, 1}},
        {shown.At(0, 1, second[1] - 2), PlotHit{0, 1, 0}},
        {shown.At(0, 1, (second[0] + second[1]) / 2), std::nullopt},
        {shown.At(0, 0, 2), std::nullopt},
    };
    for (const auto& c : cases) {
      clicks.clear();
      QTest::mouseClick(&shown.plot, Qt::LeftButton, {}, c.at);
      QCOMPARE(clicks.size(), c.hit ? 1 : 0);
      if (c.hit) QCOMPARE(clicks.at(0).at(0).value<PlotHit>(), *c.hit);
    }
  }

  void svgHoldsEveryTick() {
    ShownPlot shown({Band("", 1000, {{0, 500, 1000}, {250}}), Band("b.rtf", 10, {{1, 2}})});
    const QByteArray svg = shown.plot.ToSvg();
    QXmlStreamReader reader(svg);
    int ticks = 0;
    while (!reader.atEnd()) {
      if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QStringLiteral("path") &&
          reader.attributes().value("stroke") == QStringLiteral("#ff0000")) {
        ticks += static_cast<int>(reader.attributes().value("d").count('M'));
      }
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(ticks, 6);
  }

  // A corpus result: a band per document in the order the targets name
  // them, each with the length and the page marks of its document; one
  // that cannot be read spans its occurrences, without a scale.
  void corpusTargetsMakeABandPerDocument() {
    PlotSession session;
    RecordingSink sink;
    WindowCore core(session.process, sink);
    const std::string text = "\xB1Une ville \xB1une ville.";
    const std::string a = session.Write("a.txt", text).string();
    const std::string b = session.Write("b.txt", "ville").string();
    const std::string missing = (session.Root() / "c.txt").string();
    const struct {
      std::string path;
      const char* key;
      std::vector<int> starts;
    } found[] = {{a, "ville", {5, 16}}, {b, "ville", {0}}, {a, "une", {1, 12}}, {missing, "ville", {40}}};
    std::vector<const cTarget*> targets;
    core.ChangeTargets([&](cTargetList& list) {
      for (const auto& f : found) {
        bool created = false;
        cTarget& target = list.FindOrAdd(DocumentLabel(f.path), f.key, created);
        for (const int start : f.starts) target.starts.push_back({.start = start, .length = 1});
        targets.push_back(&target);
      }
    });

    const PlotContent content = PlotOfTargets(core, targets);
    QCOMPARE(content.bands.size(), std::size_t{3});
    QStringList titles;
    for (const PlotBand& band : content.bands) titles << band.title;
    QCOMPARE(titles, QStringList({"a.txt", "b.txt", "c.txt"}));
    const auto viewLength = [&session](const std::string& path) {
      cRtf document;
      document.Load(path, session.process.rules.markers);
      return ViewPositionIndex(document.text).ViewOf(document.text.size());
    };
    QCOMPARE(content.bands[0].length, viewLength(a));
    QCOMPARE(content.bands[0].rows.size(), std::size_t{2});
    QCOMPARE(content.bands[0].rows[1].positions, std::vector<int>({1, 12}));
    QCOMPARE(content.targets[0][1].key, std::string("une"));
    QStringList scale;
    for (const PlotMark& mark : content.bands[0].marks) scale << QString("%1 %2").arg(mark.caption).arg(mark.position);
    QCOMPARE(scale, QStringList({"p. 1 0", "p. 2 11"}));
    QCOMPARE(content.bands[1].length, viewLength(b));
    QCOMPARE(content.bands[2].length, 41);
    QVERIFY(content.bands[2].marks.empty());
  }

  void windowShowsTheClickedOccurrenceAndSavesThePlot() {
    PlotSession session;
    // One line, so that byte offsets are view positions.
    const std::string text = "Une ville, une autre ville, la ville neuve.";
    TfrmMain* window = session.SearchedWindow(text);
    QVERIFY(window != nullptr);
    QVERIFY(window->Menus().mnuPlot->isEnabled());
    window->Menus().mnuPlot->trigger();
    TfrmPlot* plotWindow = PlotWindowOf(*window);
    QVERIFY(plotWindow != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(plotWindow));
    DispersionPlot& plot = plotWindow->Plot();
    const std::vector<int> ticks = RedColumns(plot, 0, 0);
    QCOMPARE(ticks.size(), std::size_t{3});

    const QPoint third(ticks[2], static_cast<int>(plot.Layout().Bands()[0].rows[0].box.center().y()));
    QTest::mouseClick(&plot, Qt::LeftButton, {}, third);
    const TextPaneWidget& pane = *window->Texts().reText;
    QCOMPARE(pane.SelectionStart(), static_cast<int>(text.rfind("ville")));
    QCOMPARE(pane.SelectionLength(), 5);
    QVERIFY2(plotWindow->Status().text().startsWith("ville : 3 / 3"), qPrintable(plotWindow->Status().text()));

    const QString png = session.InFolder("plot.png");
    const QString svg = session.InFolder("plot.svg");
    session.ui.files = {png, svg};
    plotWindow->SavePng();
    plotWindow->SaveSvg();
    const QImage saved(png);
    QCOMPARE(saved.size(), QSize(plot.width(), plot.height()));
    QVERIFY(ReadFile(svg).starts_with("<?xml"));
  }

  // The selected targets, else all of them.
  void plotOfTheSelectedTargets() {
    PlotSession session;
    TfrmMain* window = session.SearchedWindow("Une ville, des villes.");
    QVERIFY(window != nullptr);
    QCOMPARE(window->Grid().RowCount(), 3);
    window->Grid().SelectRows(2, 2);
    window->Menus().mnuGridPlot->trigger();
    window->Grid().SetCurrentRow(0);
    window->Menus().mnuPlot->trigger();
    const QList<TfrmPlot*> plots = window->findChildren<TfrmPlot*>("frmPlot");
    QCOMPARE(plots.size(), 2);
    QStringList captions[2];
    for (int i = 0; i < 2; ++i) {
      for (const PlotRow& row : plots[i]->Plot().Bands().at(0).rows) captions[i] << row.caption;
    }
    QCOMPARE(captions[0], QStringList({"villes"}));
    QCOMPARE(captions[1], QStringList({"ville", "villes"}));
  }
};

}  // namespace varlo::test

QTEST_MAIN(varlo::test::DispersionPlotTest)
#include "dispersion_plot_test.moc"
