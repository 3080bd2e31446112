// The export dialog ("Exporter"): how a window's targets are written for
// other tools. The format (a table in TSV or CSV, a concordance, JSON), the
// characters of context each side of a concordance, the extracts of the
// other formats, and whether the selected targets go or all of them. OK
// asks for the file through the desktop's UiServices, the document's name
// with the format's extension proposed ("lettre.kwic.txt" for a
// concordance, so as not to name the document itself), and closes the
// dialog once one is chosen; without one the dialog stays. One for the
// whole program, shown modally by whichever main window exports.
//
// The dialog keeps its format, width and target choice from one export to
// the next; the extract kind is set anew from the search context before
// every showing, as for the result file. The width is enabled for the
// concordance alone and the extracts for the other formats. With no target
// selected, "Toutes" is chosen and the choice of targets is disabled.
#pragma once

#include <QDialog>
#include <string>

#include "results/export_formats.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace varlo {

struct Desktop;
class RadioGroup;

class TfrmExport : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmExport(Desktop& desktop, QWidget* parent = nullptr);

  // Shows the dialog, its captions in the interface language, for a result
  // of the search `context` over `documentPath` (empty when no document is
  // open). True when a file was chosen.
  [[nodiscard]] bool ShowFor(Context context, bool haveSelection, const std::string& documentPath);

  // The choices made, without the range of targets.
  [[nodiscard]] ExportChoices Choices() const;
  [[nodiscard]] bool SelectedOnly() const;
  // The file chosen, as the file system spells it.
  [[nodiscard]] const std::string& FilePath() const { return filePath_; }

 private:
  void BuildLayout();
  [[nodiscard]] ExportFormat FormatChoice() const;
  void UpdateEnabling();
  void ChooseFile();

  Desktop& desktop_;
  std::string documentPath_;
  std::string filePath_;

  RadioGroup* rgFormat_;
  QLabel* lblWidth_;
  QSpinBox* udWidth_;
  RadioGroup* rgExtract_;
  RadioGroup* rgTargets_;
  QPushButton* btnOK_;
  QPushButton* btnCancel_;
};

}  // namespace varlo
