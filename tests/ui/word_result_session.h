// One main window's parts for the word-list and result dialogs, without the
// main window: a core whose sink shows the corpus progress over a stand-in
// window, its main text pane, its target grid and commands, the dialogs,
// and the rules of the dialog tests. Warnings reach the scripted UiServices
// as the window's own sink sends them.
#pragma once

#include <QLabel>
#include <QWidget>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialog_session.h"
#include "orthography/rules_file.h"
#include "ui/commands/find_string_list.h"
#include "ui/commands/target_commands.h"
#include "ui/forms/frm_result.h"
#include "ui/forms/frm_word.h"
#include "ui/forms/window_parts.h"
#include "ui/platform/corpus_progress.h"
#include "ui/platform/window_sink.h"
#include "ui/widgets/target_grid.h"
#include "ui/widgets/text_pane_widget.h"

namespace varlo::test {

inline const std::string kDialogRules = VARLO_FIXTURES_DIR "/dialogs/dialogs.rul";

// Passes everything on to the progress sink and notes each report, with
// what it answered; `whileReading` runs after a report that let the run go
// on, as if the document were being read.
class ReportTap final : public MessageSink {
 public:
  struct Report {
    int index;
    int count;
    bool goOn;
  };

  explicit ReportTap(MessageSink& next) : next_(next) {}

  void ShowWarning(std::string_view text) override { next_.ShowWarning(text); }
  void SetStatus(std::string_view text) override { next_.SetStatus(text); }
  [[nodiscard]] bool ReportProgress(int index, int count) override {
    const bool goOn = next_.ReportProgress(index, count);
    reports.push_back({index, count, goOn});
    if (goOn && whileReading) whileReading(index);
    return goOn;
  }

  std::vector<Report> reports;
  std::function<void(int index)> whileReading;

 private:
  MessageSink& next_;
};

struct WordResultSession : DialogSession {
  WordResultSession() {
    if (!LoadRules(process.rules, kDialogRules)) qFatal("cannot read %s", kDialogRules.c_str());
    // As after every load of the rules.
    wordList.FillFilters();
    windowSink.SetStatusLabel(&status);
    core.Document().view = &pane;
  }

  // Writes `bytes` to `name` in the session's folder; its full path.
  std::string Document(const char* name, const std::string& bytes) {
    WriteFile(InFolder(name), bytes);
    return InFolder(name).toStdString();
  }
  // Opens and shows the document as the window's Open command does.
  void Open(const std::string& path) {
    if (!core.OpenWindowDocument(path, OpenOptions{.warn = true, .show = true})) qFatal("cannot open %s", path.c_str());
    commands.ResetTargetView(true);
  }
  // Opens "lettre.txt" (page 1, folio 1 recto: "Le chat dort. Un chien.";
  // then its verso: "Le chat court.") and shows the targets of a search for
  // `strings` in "Majuscule" with the context "Phrase", run through the core.
  void SearchTheLetter(std::initializer_list<const char*> strings) {
    Open(Document("lettre.txt", "\xB1\xF2Le chat dort. Un chien.\n\xBELe chat court.\n"));
    SearchRequest request;
    request.SetOrthography(Orthography::Upper);
    request.context = Context::Sentence;
    request.resultForm = ResultForm::Upper;
    for (const char* string : strings) AppendString(request.strings, string);
    NumberStrings(request.strings);
    core.SetRequest(std::move(request));
    const SearchOutcome outcome = core.Search(core.VariantsWithoutReview(), {});
    if (outcome.cancelled) qFatal("the search of the letter was cancelled");
    commands.ShowSearchTargets(outcome.sortCode);
  }
  // Opens a corpus of `paths`, in that order, as its file names them.
  void OpenCorpus(const std::vector<std::string>& paths) {
    std::string lines;
    for (const std::string& path : paths) lines += path + "\r\n";
    WriteFile(InFolder("corpus.cor"), lines);
    if (!process.corpus.Load(InFolder("corpus.cor").toStdString())) qFatal("cannot read the corpus");
  }

  // The targets in list order, each as its key, its number of occurrences
  // and the file name of its label when it has one: "LE 2 a.txt, ...".
  [[nodiscard]] QString Listing() const {
    QStringList lines;
    for (std::size_t i = 0; i < core.Targets().size(); ++i) {
      const cTarget& target = core.Targets()[i];
      QString line = ToQString(target.key) + ' ' + QString::number(target.Count());
      if (target.HasLabel()) line += ' ' + ToQString(target.label.substr(0, target.label.find(" | ")));
      lines << line;
    }
    return lines.join(", ");
  }

  QWidget window;
  QLabel status;
  WindowSink windowSink{ui, window};
  CorpusProgress progress{windowSink, window, process.language};
  ReportTap tap{progress};
  WindowCore core{process, tap};
  TextPaneWidget pane;
  TargetGrid grid{core.Targets(), process.language};
  TargetCommands commands{core, grid};
  int documentCloses = 0;
  WindowParts parts{core, commands, progress, [this] {
                      ++documentCloses;
                      core.CloseDocument();
                    }};
  TfrmWord wordList{desktop};
  TfrmResult result{desktop};
};

}  // namespace varlo::test
