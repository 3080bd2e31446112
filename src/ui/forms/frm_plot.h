// The dispersion plot window of a main window: the plot of some of its
// targets, a line that tells the occurrence last clicked, and buttons that
// save the plot as PNG or SVG.
//
// The plot is a picture of the targets when it was made; a click finds its
// target again in the window's list by document and key, makes it the
// current target with the clicked occurrence as its current one, and so
// shows that occurrence in the text when its document is the one open.
#pragma once

#include <QWidget>

#include "ui/forms/plot_bands.h"

class QLabel;
class QPushButton;

namespace varlo {

struct Desktop;
class DispersionPlot;
class TfrmMain;
struct PlotHit;

class TfrmPlot final : public QWidget {
  Q_OBJECT

 public:
  TfrmPlot(Desktop& desktop, TfrmMain& window, PlotContent content);

  [[nodiscard]] DispersionPlot& Plot() const { return *pbPlot_; }
  [[nodiscard]] QLabel& Status() const { return *lblPlot_; }

  void SavePng();
  void SaveSvg();

 private:
  void OccurrenceClicked(const PlotHit& hit);
  // Asks for a file with `filter` and writes `bytes` to it.
  void Save(const char* filter, const char* extension, const QByteArray& bytes);

  Desktop& desktop_;
  TfrmMain& window_;
  std::vector<std::vector<PlotTarget>> targets_;
  DispersionPlot* pbPlot_;
  QLabel* lblPlot_;
  QPushButton* btnPng_;
  QPushButton* btnSvg_;
  QPushButton* btnClose_;
};

// "&Dispersion": a plot window of the selected targets of `window`, or of
// its current target when none is selected, or of them all.
TfrmPlot* ShowPlotCommand(Desktop& desktop, TfrmMain& window);

}  // namespace varlo
