// The document as one main window shows it: opening and closing it, the
// page, folio and glyph boxes where the caret stands, the footnotes of the
// pages the caret has entered, the picture of the glyph, going to a mark
// typed in a box, and the document's information file.
//
// It works on the window core's main document, whose panes the window has
// bound, and keeps what the view itself remembers: the page whose notes were
// shown last and the glyph picture shown. The picture belongs to the
// document; it is drawn only while the document that owns it is the one
// loaded, so a document closed behind the view's back (a corpus run) never
// leaves a freed picture to draw.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "app/window_core.h"

class QWidget;

namespace varlo {

struct Desktop;
struct MainMenus;
class GlyphView;
class MainToolbar;
class PositionBar;
class TargetCommands;
class TextArea;
class TextPaneWidget;
class TranslationPanes;
class cPict;

struct DocumentWidgets {
  const MainMenus& menus;
  MainToolbar& toolbar;
  PositionBar& position;
  TextArea& texts;
  GlyphView& glyph;
  TranslationPanes& translations;
};

class DocumentView {
 public:
  // `updateEditCommands` is run after every caret move the view handles;
  // the targets are freed whenever another document is opened.
  DocumentView(Desktop& desktop, WindowCore& core, DocumentWidgets widgets, TargetCommands& targets, QWidget& window,
               std::function<void()> updateEditCommands);

  // Loads `path` into the main document as the core does; with `show`,
  // displays it, sets the commands, panes and labels for an open document
  // and puts it first among the recent documents. Returns whether the
  // document could be read.
  bool OpenDocument(const std::string& path, OpenOptions options);
  // The same for the window's own document, the one the user chose: its
  // path is the window's whether or not it could be read.
  bool OpenWindowDocument(const std::string& path, OpenOptions options);
  // Closes the open document and shows the one at `path` instead.
  bool OpenInstead(const std::string& path);
  // The open dialog, starting in the `DocumentPath` folder.
  void OpenWithDialog();
  // The Open menu item: the document named on the command line while it is
  // pending, otherwise the dialog.
  void OpenCommand();
  void CloseDocument();
  // Find and the word list are enabled exactly while the window has a
  // document open or a corpus is open.
  void UpdateSearchCommands();

  // The caret moved in the main pane.
  void CaretMoved();
  void GoToMarkCommand();
  void ShowDocumentInfo();

  [[nodiscard]] int CurrentPage() const { return currentPage_; }
  // The glyph picture drawn, or null.
  [[nodiscard]] const cPict* CurrentPicture() const;

 private:
  // The commands, panes and labels for the document just opened from `path`.
  void ShowOpenedDocument(const std::string& path);
  void PaintGlyph();
  // Enables what an open document allows and disables it again.
  void EnableDocumentCommands(bool open);
  void Warn(const QString& text);

  Desktop& desktop_;
  WindowCore& core_;
  DocumentWidgets widgets_;
  TargetCommands& targets_;
  QWidget& window_;
  std::function<void()> updateEditCommands_;
  int currentPage_ = 0;
  const cPict* currentPicture_ = nullptr;
};

}  // namespace varlo
