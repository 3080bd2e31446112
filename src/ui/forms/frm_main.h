// The main window: the toolbar, the target panel on the left, the document
// with its position bar, text panes, notes and glyph picture on the right,
// and the status line.
//
// The window's data and the operations on it that are not widget handling
// are its WindowCore, whose main document is shown in the main text pane
// and its footnotes in the note pane; the document view (DocumentView)
// carries the commands that open, show and close it.
//
// Several main windows may be open at once. They share the Desktop (the
// process-wide values, the dialogs, the list of main windows); each has its
// own document, targets and request. The first window made reads the
// settings and the start-up options; the last one destroyed writes the
// window settings back, frees the process-wide tables and closes the start
// form, which ends the program. A window is destroyed once it is closed.
#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>

#include "app/settings.h"
#include "app/window_core.h"
#include "ui/forms/main_menus.h"
#include "ui/forms/window_parts.h"
#include "ui/platform/corpus_progress.h"
#include "ui/platform/window_sink.h"

class QLabel;
class QSplitter;

namespace varlo {

struct Desktop;
class CollectionCommands;
class CollectionMenuWatch;
class DocumentView;
class FindCommand;
class GlyphView;
class MainToolbar;
class PositionBar;
class RecentDocumentsMenu;
class TargetCommands;
class TargetGrid;
class TargetSplitter;
class TextArea;
class TextPaneWidget;
class TranslationPanes;

class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(Desktop& desktop, QWidget* parent = nullptr);
  ~TfrmMain() override;

  // Enables cut, copy, delete and select-all for what has the focus: the
  // selected targets when the grid has it, otherwise the main pane's text.
  void UpdateEditCommands();
  // Copies the main pane's selection when that pane has the focus, the
  // selected targets when the grid has it.
  void Copy();
  // The Close command: the document and the targets found in it.
  void CloseCommand();
  void ShowAbout();
  void ShowHelp();
  // Gives the window, its main menu and its two pop-up menus the captions
  // and hints of the interface language.
  void ApplyWindowLanguage();
  // Writes "label.txt" in the current folder: every menu item and control
  // of the first main window with its caption and hint.
  void WriteLabelFile() const;

  // The window's geometry and panel sizes, as the settings file keeps them.
  [[nodiscard]] WindowSettings CurrentWindowSettings() const;
  void ApplyWindowSettings(const WindowSettings& settings);

  // 200 pixels more than the grid's columns together when the window was made.
  [[nodiscard]] int MaxTargetWidth() const;

  [[nodiscard]] WindowCore& Core() { return core_; }
  [[nodiscard]] DocumentView& Documents() const { return *documents_; }
  [[nodiscard]] TranslationPanes& Translations() const { return *translations_; }
  [[nodiscard]] const MainMenus& Menus() const { return menus_; }
  [[nodiscard]] MainToolbar& Toolbar() const { return *pnlTop_; }
  [[nodiscard]] PositionBar& Positions() const { return *pnlPosition_; }
  [[nodiscard]] TextArea& Texts() const { return *pnlText_; }
  [[nodiscard]] TextPaneWidget& NotePane() const { return *reNote_; }
  [[nodiscard]] GlyphView& Glyph() const { return *pbGlyph_; }
  [[nodiscard]] TargetGrid& Grid() const { return *grdTarget_; }
  [[nodiscard]] TargetCommands& Targets() const { return *targets_; }
  [[nodiscard]] FindCommand& Find() const { return *find_; }
  [[nodiscard]] RecentDocumentsMenu& Recent() const { return *recent_; }
  [[nodiscard]] TargetSplitter& Body() const { return *pnlBody_; }
  [[nodiscard]] QLabel& Status() const { return *lblStatus_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildLayout();
  void ApplyPanelSizes();
  void ConnectCommands();
  // What the commands of the shared dialogs work on in this window.
  [[nodiscard]] WindowParts Parts();

  Desktop& desktop_;
  WindowSink sink_;
  // In front of the window's sink: the core reports through it, so that
  // its corpus runs show their progress.
  CorpusProgress progress_;
  WindowCore core_;
  MainMenus menus_;
  MainToolbar* pnlTop_ = nullptr;
  TargetSplitter* pnlBody_ = nullptr;
  TargetGrid* grdTarget_ = nullptr;
  PositionBar* pnlPosition_ = nullptr;
  QSplitter* pnlView_ = nullptr;
  TextArea* pnlText_ = nullptr;
  QSplitter* pnlNote_ = nullptr;
  TextPaneWidget* reNote_ = nullptr;
  GlyphView* pbGlyph_ = nullptr;
  QLabel* lblStatus_ = nullptr;
  RecentDocumentsMenu* recent_ = nullptr;
  // The members from here on work on the core and go before it does; the
  // widgets, owned by the window, go after it.
  std::unique_ptr<TargetCommands> targets_;
  std::unique_ptr<TranslationPanes> translations_;
  std::unique_ptr<DocumentView> documents_;
  std::unique_ptr<FindCommand> find_;
  std::unique_ptr<CollectionMenuWatch> thesaurusWatch_;
  std::unique_ptr<CollectionMenuWatch> corpusWatch_;
  std::unique_ptr<CollectionCommands> thesaurusCommands_;
  std::unique_ptr<CollectionCommands> corpusCommands_;
  // Panel sizes waiting for the window to be shown and laid out.
  std::optional<WindowSettings> pendingPanels_;
};

}  // namespace varlo
