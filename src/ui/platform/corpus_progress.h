// The sink of a main window's core that shows how far a corpus run has got:
// a dialog "Document i sur n" with a bar and "Annuler", over the window.
// The core calls it on the one user-interface thread only, as it takes the
// documents in corpus order, however many threads read them.
//
// Warnings and the status line go on to the window's own sink. Each report
// of a document lets the events waiting meanwhile through, so a press on
// "Annuler" (or closing the dialog) made while a document was read is seen
// at the next report, which answers false: the run stops between two
// documents, never inside one. While the dialog is up it is modal for the
// whole application, so no window's commands run in the middle of a run.
// A cancel holds until Finish, which every command that starts a run calls
// when the run is over, cancelled or not.
#pragma once

#include <QPointer>

#include "base/message_sink.h"

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace varlo {

class LanguageTables;

class CorpusProgress final : public MessageSink {
 public:
  // `window` places the dialog; `language` translates its texts each time
  // it is shown. Both must outlive this object.
  CorpusProgress(MessageSink& windowSink, QWidget& window, const LanguageTables& language);
  ~CorpusProgress() override;
  CorpusProgress(const CorpusProgress&) = delete;
  CorpusProgress& operator=(const CorpusProgress&) = delete;

  void ShowWarning(std::string_view text) override { windowSink_.ShowWarning(text); }
  void SetStatus(std::string_view text) override { windowSink_.SetStatus(text); }
  // Shows document `index` (from 1) of `count`; false once the user has
  // cancelled this run.
  [[nodiscard]] bool ReportProgress(int index, int count) override;

  // The run is over: the dialog goes, and the next run starts afresh.
  void Finish();

 private:
  void MakeDialog();

  MessageSink& windowSink_;
  QWidget& window_;
  const LanguageTables& language_;
  // Made at the first report, a child of the window, which may destroy it
  // first; the label, bar and button live as long as it does.
  QPointer<QDialog> dialog_;
  QLabel* lblDocument_ = nullptr;
  QProgressBar* pbDocument_ = nullptr;
  QPushButton* CancelBtn_ = nullptr;
  bool cancelled_ = false;
};

}  // namespace varlo
