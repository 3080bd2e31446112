/*
 * Carries one window's document from opening to closing and keeps the widgets around the text in
 * step with it. The window core loads and closes the document; this code then sets the title, the
 * commands, the translation panes and the glyph picture. While a document is open, each caret move
 * asks it for the marks at the caret and passes them on to the position bar, the notes and the
 * picture. The current page and picture are remembered between moves, and must be reset whenever
 * the document changes.
 */
#include "ui/commands/document_view.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QSplitter>
#include <QToolButton>
#include <filesystem>

#include "app/ini_file.h"
#include "app/recent_documents.h"
#include "app/settings.h"
#include "app/window_core.h"
#include "collections/collection_menu.h"
#include "ui/commands/document_files.h"
#include "ui/commands/target_commands.h"
#include "ui/forms/desktop.h"
#include "ui/forms/frm_info.h"
#include "ui/forms/main_menus.h"
#include "ui/forms/main_toolbar.h"
#include "ui/forms/position_bar.h"
#include "ui/forms/text_area.h"
#include "ui/forms/translation_panes.h"
#include "ui/platform/glyph_picture.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"
#include "ui/widgets/glyph_placement.h"
#include "ui/widgets/glyph_view.h"
#include "ui/widgets/text_pane_widget.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;

// Design fault 2: the pattern in parentheses reads "(*.rtf)".
constexpr char kDocumentFilter[] = "Rich text file (*.rtf)|*.rtf|Text file (*.txt)|*.txt|Any file (*.*)|*.*";

}  // namespace

DocumentView::DocumentView(Desktop& desktop, WindowCore& core, DocumentWidgets widgets, TargetCommands& targets,
                           QWidget& window, std::function<void()> updateEditCommands)
    : desktop_(desktop),
      core_(core),
      widgets_(widgets),
      targets_(targets),
      window_(window),
      updateEditCommands_(std::move(updateEditCommands)) {
  // Runs at each paint and asks for the picture afresh, so nothing is drawn once the document or
  // the caret has left it.
  widgets_.glyph.SetDrawer([this](QPainter& painter, QSize area) {
    const cPict* picture = CurrentPicture();
    if (picture == nullptr) return;
    const PictBounds& b = picture->bounds();
    const auto frame = PlaceGlyph(area.width(), area.height(), {b.left, b.top, b.right, b.bottom});
    if (!frame) return;
    // QRectF takes a width and a height, so the edges are subtracted: left 10 and right 40 give a
    // width of 30.
    DrawGlyphPicture(painter, *picture,
                     QRectF(frame->left, frame->top, frame->right - frame->left, frame->bottom - frame->top));
  });
}

bool DocumentView::OpenDocument(const std::string& path, OpenOptions options) {
  // Cleared before the load, so that a picture of the previous document is not kept as the current
  // one while its replacement is read.
  currentPicture_ = nullptr;
  if (!core_.OpenDocument(path, options)) return false;
  if (options.show) ShowOpenedDocument(path);
  return true;
}

bool DocumentView::OpenWindowDocument(const std::string& path, OpenOptions options) {
  currentPicture_ = nullptr;
  if (!core_.OpenWindowDocument(path, options)) return false;
  if (options.show) ShowOpenedDocument(path);
  return true;
}

void DocumentView::ShowOpenedDocument(const std::string& path) {
  TextArea& texts = widgets_.texts;
  texts.reText->setFocus();
  // With the page back at 0, the next caret move shows the notes of its page even when the
  // previous document was left on the same page number, say 3.
  currentPage_ = 0;
  EnableDocumentCommands(true);
  widgets_.translations.DocumentOpened(path);
  // Two windows are told apart by their documents.
  window_.setWindowTitle(QString::fromUtf8("Varlo – ") + FromNativePath(core_.Document().name));
  // A status line left from an earlier search describes nothing shown now.
  if (core_.Targets().empty()) core_.Sink().SetStatus({});
  PaintGlyph();
  // The list is a convenience: a settings file that cannot be written is
  // told when the settings themselves are written, not at every document.
  IniFile settings;
  if (settings.Load(desktop_.process.settingsFile)) {
    std::error_code ignored;
    (void)AddRecentDocument(settings, fs::absolute(path, ignored).lexically_normal().string());
  }
}

bool DocumentView::OpenInstead(const std::string& path) {
  // The old document goes before the new one is tried, so when the open fails the title and the
  // commands stay as CloseDocument left them.
  CloseDocument();
  targets_.ResetTargetView(true);
  // The path keeps its case: lower-cased, it would name another file here.
  return OpenWindowDocument(path, OpenOptions{.warn = true, .show = true});
}

void DocumentView::OpenWithDialog() {
  Process& process = desktop_.process;
  FileDialogRequest request;
  request.filter = kDocumentFilter;
  request.defaultExtension = "rtf";
  request.folder = FromNativePath(desktop_.documentFolder.empty() ? process.programFolder : desktop_.documentFolder);
  const std::optional<QString> chosen = desktop_.ui.ChooseFileToOpen(&window_, request);
  // A cancelled dialog returns before anything is closed, so the current document stays open.
  if (!chosen) return;

  const std::string path = ToNativePath(*chosen);
  // Joining an empty name leaves a separator at the end: "/a/b.rtf" gives "/a/".
  desktop_.documentFolder = (fs::path(path).parent_path() / "").string();
  OpenInstead(path);

  IniFile settings;
  // Nothing is written unless the settings were loaded first; a failure of either step is
  // reported. The folder is stored whether or not the document could be opened.
  if (!settings.Load(process.settingsFile) || !WriteDocumentPathSetting(settings, desktop_.documentFolder)) {
    ReportUnwritableSettings(desktop_, &window_);
  }
}

void DocumentView::OpenCommand() {
  std::string& pending = desktop_.process.startup.startDocument;
  if (pending.empty()) {
    OpenWithDialog();
    return;
  }
  // The command line was put in code page 1252; the file system wants its
  // own bytes back, accents included.
  const std::string path = ToNativePath(ToQString(pending));
  // Cleared only after the path is taken, since `pending` refers to the stored string itself. The
  // start document is thus tried once, and the next Open command shows the dialog.
  pending.clear();
  (void)OpenWindowDocument(path, OpenOptions{.warn = true, .show = true});
}

void DocumentView::CloseDocument() {
  // The core closes first, because EnableDocumentCommands ends by asking it whether a document is
  // still there.
  core_.CloseDocument();
  currentPicture_ = nullptr;
  PaintGlyph();
  widgets_.translations.DocumentClosed();
  widgets_.position.ShowNoPosition();
  window_.setWindowTitle("Varlo");
  EnableDocumentCommands(false);
}

void DocumentView::CaretMoved() {
  cRtf& document = core_.Document();
  // Caret moves made while the document is busy are dropped whole: the remembered page and picture
  // stay as they were, so the next move after that still sees the change.
  if (document.busy) return;
  const int caret = widgets_.texts.reText->SelectionStart();
  const MarkPosition at = document.PositionInfo(caret);
  widgets_.position.ShowPosition(at.page, at.folio, at.side, at.glyph);
  // Notes are shown again only when the page changes, not at each move within it.
  if (at.page != currentPage_) {
    currentPage_ = at.page;
    document.ShowNotes(at.page);
  }
  // A null picture counts as a change too: the repaint then draws nothing.
  if (at.picture != currentPicture_) {
    currentPicture_ = at.picture;
    PaintGlyph();
  }
  updateEditCommands_();
  widgets_.translations.FollowMain();
}

void DocumentView::GoToMarkCommand() {
  TextPaneWidget& text = *widgets_.texts.reText;
  const WantedMark wanted = widgets_.position.Wanted();
  if (wanted.kind == 0) {
    // Brings the caret back into view.
    text.Select(text.SelectionStart(), text.SelectionLength());
    return;
  }
  // `wanted` is a copy, so it stays valid through the caret moves that the jump may cause; the
  // wish itself is dropped only after the jump.
  text.setFocus();
  core_.Document().GoToMark(wanted.kind, wanted.page, wanted.folioKey, wanted.glyph);
  widgets_.position.ForgetWanted();
}

void DocumentView::ShowDocumentInfo() {
  if (!core_.HasDocument() || core_.DocumentPath().empty()) return;
  const fs::path document(core_.DocumentPath());
  const fs::path path = InformationFilePath(document, desktop_.process.language.LanguageCode());
  // InformationFilePath may name a file that does not exist, so loading it is the real test, and
  // the message gives only the file's name.
  if (desktop_.info->LoadFile(FromNativePath(path.string()))) {
    (void)desktop_.info->Show(desktop_.ui);
    return;
  }
  Warn(Translated(desktop_.process.language, "Fichier non trouvé :") + "\n" + FromNativePath(path.filename().string()));
}

const cPict* DocumentView::CurrentPicture() const {
  if (currentPicture_ == nullptr || !core_.Document().loaded) return nullptr;
  // Only a picture of the glyph under the caret is the document's own.
  const MarkPosition at = core_.Document().PositionInfo(widgets_.texts.reText->SelectionStart());
  // The remembered pointer is compared, not followed, and is handed out only when the document
  // itself has just named the same picture.
  return at.picture == currentPicture_ ? currentPicture_ : nullptr;
}

// Only asks for a repaint; Qt calls the drawer later, which then sees the picture current at that
// time.
void DocumentView::PaintGlyph() { widgets_.glyph.update(); }

void DocumentView::EnableDocumentCommands(bool open) {
  const MainMenus& menus = widgets_.menus;
  for (QAction* action : {menus.mnuInfo, menus.mnuGoTo}) action->setEnabled(open);
  for (QToolButton* button : {widgets_.toolbar.btnClose, widgets_.position.btnInfo, widgets_.position.btnGoTo}) {
    button->setEnabled(open);
  }
  // The search commands do not follow `open` alone, since an open corpus counts for them as well.
  UpdateSearchCommands();
}

void DocumentView::UpdateSearchCommands() {
  // Both states are read at the time of the call, so this must run again after a document or the
  // corpus opens or closes.
  const bool enabled = SearchCommandsEnabled(core_.HasDocument(), desktop_.process.corpus.IsOpen());
  const MainMenus& menus = widgets_.menus;
  MainToolbar& toolbar = widgets_.toolbar;
  for (QAction* action : {menus.mnuFind, menus.mnuWord}) action->setEnabled(enabled);
  for (QToolButton* button : {toolbar.btnFind, toolbar.btnWord}) button->setEnabled(enabled);
}

void DocumentView::Warn(const QString& text) { desktop_.ui.Warn(&window_, text); }

}  // namespace varlo
