/*
 * Opens a top-level plot window for targets picked in a main window's grid and turns clicks on the
 * plot back into a position in the text. ShowPlotCommand gathers the targets, PlotOfTargets makes
 * bands for the drawing and a parallel table of labels and keys, and OccurrenceClicked uses the
 * same band and row numbers in both. The window keeps labels and keys instead of target pointers,
 * since the list may change while the plot stays open. Both exports build their bytes in memory
 * and share Save.
 */
#include "ui/forms/frm_plot.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "collections/collection_messages.h"
#include "ui/commands/target_commands.h"
#include "ui/forms/desktop.h"
#include "ui/forms/frm_main.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"
#include "ui/widgets/dispersion_plot.h"
#include "ui/widgets/target_grid.h"

namespace varlo {
namespace {

// Grid rows count from 1 and the target list from 0, so row 3 is list[2]. With an empty list the
// last fallback gives rows 1 to 0, the loop does not run and the result is empty. The pointers
// point into the window's list, so use them before it changes.
std::vector<const cTarget*> PlottedTargets(TfrmMain& window) {
  const cTargetList& list = window.Core().Targets();
  GridRows rows = window.Grid().SelectedRows();
  if (rows.Empty() && window.Grid().CurrentRow() > 0) rows = {window.Grid().CurrentRow(), window.Grid().CurrentRow()};
  if (rows.Empty()) rows = {1, static_cast<int>(list.size())};
  std::vector<const cTarget*> targets;
  for (int row = rows.top; row <= rows.bottom; ++row) targets.push_back(&list[static_cast<std::size_t>(row - 1)]);
  return targets;
}

// The grid row of `target`, 0 when the list no longer holds it.
int RowOf(const cTargetList& list, const cTarget& target) {
  // Compares addresses, not contents: a copy of a target gives 0 even when it is equal.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (&list[i] == &target) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

TfrmPlot::TfrmPlot(Desktop& desktop, TfrmMain& window, PlotContent content)
    : QWidget(&window, Qt::Window),
      desktop_(desktop),
      window_(window),
      targets_(std::move(content.targets)),
      pbPlot_(new DispersionPlot),
      lblPlot_(new QLabel(this)),
      btnPng_(new QPushButton("PNG...", this)),
      btnSvg_(new QPushButton("SVG...", this)),
      btnClose_(new QPushButton(Translated(desktop.process.language, "&Fermer"), this)) {
  setObjectName("frmPlot");
  // The window frees itself when closed, so a pointer returned by ShowPlotCommand is good only
  // until then.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Translated(desktop.process.language, "Dispersion"));

  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setWidget(pbPlot_);
  // The bands go in before the size hint is read for the height: a hint of 300 gives a window 360
  // high, one of 700 stops at 560 and the plot scrolls.
  pbPlot_->SetBands(std::move(content.bands));
  // As high as the plot, up to a height that leaves the text in view.
  resize(760, std::min(560, pbPlot_->sizeHint().height() + 60));
  lblPlot_->setObjectName("lblPlot");
  btnPng_->setObjectName("btnPng");
  btnSvg_->setObjectName("btnSvg");
  btnClose_->setObjectName("btnClose");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblPlot_, 1);
  buttons->addWidget(btnPng_);
  buttons->addWidget(btnSvg_);
  buttons->addWidget(btnClose_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll, 1);
  layout->addLayout(buttons);

  connect(pbPlot_, &DispersionPlot::occurrenceClicked, this, &TfrmPlot::OccurrenceClicked);
  connect(btnPng_, &QPushButton::clicked, this, &TfrmPlot::SavePng);
  connect(btnSvg_, &QPushButton::clicked, this, &TfrmPlot::SaveSvg);
  connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmPlot::OccurrenceClicked(const PlotHit& hit) {
  const PlotTarget& plotted = targets_[static_cast<std::size_t>(hit.band)][static_cast<std::size_t>(hit.row)];
  const PlotRow& row = pbPlot_->Bands()[static_cast<std::size_t>(hit.band)].rows[static_cast<std::size_t>(hit.row)];
  // The count comes from the plot's own row, so this part can be shown even when the target has
  // left the list: occurrence 2 of 12 positions reads "3 / 12".
  QString text = QString("%1 : %2 / %3").arg(row.caption).arg(hit.occurrence + 1).arg(row.positions.size());
  WindowCore& core = window_.Core();
  const cTargetList& list = core.Targets();
  const cTarget* found = list.Find(plotted.label, plotted.key);
  const int gridRow = found == nullptr ? 0 : RowOf(list, *found);
  // A later search may have left the target with fewer occurrences; the index is checked before it
  // is used on the present list.
  if (gridRow > 0 && hit.occurrence < found->Count()) {
    cTarget& target = core.TargetAt(static_cast<std::size_t>(gridRow - 1));
    const cStart& occurrence = target.starts[static_cast<std::size_t>(hit.occurrence)];
    text += QString(", page %1, folio %2%3")
                .arg(occurrence.page)
                .arg(occurrence.folio)
                .arg(occurrence.side == SideVerso ? "V" : "R");
    // StepOccurrence is given neither target nor occurrence, so both are made current before it is
    // called.
    target.current = hit.occurrence;
    window_.Grid().SetCurrentRow(gridRow);
    window_.Targets().StepOccurrence(OccurrenceStep::Show);
  }
  lblPlot_->setText(text);
}

void TfrmPlot::SavePng() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  pbPlot_->ToImage().save(&buffer, "PNG");
  Save("PNG image (*.png)|*.png", "png", bytes);
}

void TfrmPlot::SaveSvg() { Save("SVG image (*.svg)|*.svg", "svg", pbPlot_->ToSvg()); }

void TfrmPlot::Save(const char* filter, const char* extension, const QByteArray& bytes) {
  const std::optional<QString> path =
      desktop_.ui.ChooseFileToSave(this, {filter, extension, FromNativePath(desktop_.documentFolder), ""});
  if (!path) return;
  QSaveFile file(*path);
  // QSaveFile replaces the chosen file only at commit. When opening or writing fails, commit is
  // not reached, an existing file keeps its contents and the warning follows.
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return;
  desktop_.ui.Warn(this, ToQString(CannotWriteFileText(desktop_.process.language, ToNativePath(*path))));
}

TfrmPlot* ShowPlotCommand(Desktop& desktop, TfrmMain& window) {
  const std::vector<const cTarget*> targets = PlottedTargets(window);
  if (targets.empty()) return nullptr;
  auto* plot = new TfrmPlot(desktop, window, PlotOfTargets(window.Core(), targets));
  // Over the foot of the main window, so that the text where a clicked
  // occurrence is shown stays in view above it.
  const QRect frame = window.frameGeometry();
  // Kept from rising above the main window's top: with top 100, bottom 899 and a plot 400 high, y
  // is 459; a plot 900 high would start at 100.
  plot->move(frame.left() + 40, std::max(frame.top(), frame.bottom() - plot->height() - 40));
  plot->show();
  return plot;
}

}  // namespace varlo
