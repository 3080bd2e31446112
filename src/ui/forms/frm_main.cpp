/*
 * Builds a main window and wires its menus, buttons and panes to the objects that do the work. The
 * constructor lays out the widgets, hands the text panes to the window core, creates the command
 * objects and then connects them. Changes of focus or selection end in UpdateEditCommands, which
 * enables the edit commands to match. The windows share one Desktop, whose mainWindows list each
 * joins when built and leaves when destroyed; the last to leave starts the shutdown. Panel sizes
 * wait in pendingPanels_ until the window is visible.
 */
#include "ui/forms/frm_main.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/parallel_tasks.h"
#include "ui/commands/collection_commands.h"
#include "ui/commands/collection_menu_watch.h"
#include "ui/commands/document_view.h"
#include "ui/commands/export_command.h"
#include "ui/commands/find_command.h"
#include "ui/commands/help_commands.h"
#include "ui/commands/label_file_command.h"
#include "ui/commands/recent_documents_menu.h"
#include "ui/commands/rules_command.h"
#include "ui/commands/save_result_command.h"
#include "ui/commands/target_command_binding.h"
#include "ui/commands/target_commands.h"
#include "ui/commands/word_list_command.h"
#include "ui/forms/desktop.h"
#include "ui/forms/first_window.h"
#include "ui/forms/frm_plot.h"
#include "ui/forms/language_command.h"
#include "ui/forms/main_toolbar.h"
#include "ui/forms/open_target.h"
#include "ui/forms/position_bar.h"
#include "ui/forms/text_area.h"
#include "ui/forms/translation_panes.h"
#include "ui/platform/icons.h"
#include "ui/platform/language_controls.h"
#include "ui/platform/qt_text.h"
#include "ui/widgets/glyph_view.h"
#include "ui/widgets/splitter_sizes.h"
#include "ui/widgets/target_grid.h"
#include "ui/widgets/target_splitter.h"
#include "ui/widgets/target_table_model.h"
#include "ui/widgets/text_pane_widget.h"

namespace varlo {
namespace {

constexpr char kFormName[] = "frmMain";

QSplitter* Splitter(Qt::Orientation orientation, const char* name, QWidget* parent) {
  auto* splitter = new QSplitter(orientation, parent);
  splitter->setObjectName(name);
  // Dragging a handle stops at a panel's minimum size instead of folding the panel away.
  splitter->setChildrenCollapsible(false);
  splitter->setHandleWidth(5);
  return splitter;
}

// The widget keeps its size along the splitter when the window grows.
void KeepSize(QSplitter* splitter, int index) {
  // This works only for splitters of two widgets, where 1 - index is the other one: index 0 gives
  // the stretch to widget 1.
  splitter->setStretchFactor(index, 0);
  splitter->setStretchFactor(1 - index, 1);
}

}  // namespace

// progress_ is built on sink_ and core_ on progress_, so these members must stay declared in that
// order.
TfrmMain::TfrmMain(Desktop& desktop, QWidget* parent)
    : QMainWindow(parent),
      desktop_(desktop),
      sink_(desktop.ui, *this),
      progress_(sink_, *this, desktop.process.language),
      core_(desktop.process, progress_) {
  setObjectName("frmMain");
  setWindowTitle("Varlo");
  setWindowIcon(MakeIcon(IconKind::Program));
  // Closing the window deletes it and so runs the destructor; a main window must therefore be
  // created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setMinimumSize(600, 420);
  resize(830, 605);

  // The menus come before the layout, because BuildLayout gives the text panes their popup menu
  // from menus_.
  menus_ = BuildMainMenus(*this);
  BuildLayout();
  sink_.SetStatusLabel(lblStatus_);
  // The core is pointed at widgets that BuildLayout has just made. Its translations count from 0,
  // while FollowTranslation counts the same two panes from 1.
  core_.Document().view = pnlText_->reText;
  core_.Document().noteView = reNote_;
  core_.Translation(0).view = pnlText_->reTrad;
  core_.Translation(1).view = pnlText_->reTrad2;
  // The first window is made before the settings are read; it is given
  // them with the rest of its set-up.
  core_.SetThreads(ThreadsFor(desktop_.threads));
  // The order of these objects matters, as later ones take references to earlier ones: the
  // translation panes need targets_, the document view needs both, and the recent documents menu
  // needs documents_.
  targets_ = std::make_unique<TargetCommands>(core_, *grdTarget_);
  BindTargetCommands(*targets_, menus_, *pnlTop_);
  translations_ = std::make_unique<TranslationPanes>(desktop_, core_, *pnlText_, *pnlPosition_, *targets_);
  documents_ = std::make_unique<DocumentView>(
      desktop_, core_, DocumentWidgets{menus_, *pnlTop_, *pnlPosition_, *pnlText_, *pbGlyph_, *translations_},
      *targets_, *this, [this] { UpdateEditCommands(); });
  recent_ = new RecentDocumentsMenu(desktop_, *menus_.mnuFile, *menus_.mnuExit, *documents_);
  // Parts() copies the present documents_ pointer into its closing callback, so it must not be
  // called before documents_ is set.
  find_ = std::make_unique<FindCommand>(desktop_, Parts());
  thesaurusWatch_ = std::make_unique<CollectionMenuWatch>(core_.Thesaurus(), ThesaurusMenuItems(menus_));
  // The thesaurus belongs to this window's core, but the corpus to the process, and so to all
  // windows. The corpus watch also gets a callback that brings the search commands up to date.
  corpusWatch_ = std::make_unique<CollectionMenuWatch>(desktop_.process.corpus, CorpusMenuItems(menus_),
                                                       [this] { documents_->UpdateSearchCommands(); });
  thesaurusCommands_ =
      std::make_unique<CollectionCommands>(desktop_, core_.Thesaurus(), ThesaurusMenuItems(menus_), *this);
  corpusCommands_ =
      std::make_unique<CollectionCommands>(desktop_, desktop_.process.corpus, CorpusMenuItems(menus_), *this);
  // The connections capture plain pointers to the command objects, so all of these must exist by
  // now. The call after it sets the first enabling, before any event has done so.
  ConnectCommands();
  UpdateEditCommands();

  // No list of windows means that this is the first one. SetUpFirstWindow must leave the list in
  // place, as the next line uses it.
  if (!desktop_.mainWindows) SetUpFirstWindow(desktop_, *this);
  desktop_.mainWindows->push_back(this);
}

TfrmMain::~TfrmMain() {
  // The panes outlive this object's own members: nothing they say may reach it.
  for (QObject* pane : {static_cast<QObject*>(pnlText_->reText), static_cast<QObject*>(pnlText_->reTrad),
                        static_cast<QObject*>(pnlText_->reTrad2), static_cast<QObject*>(reNote_)}) {
    disconnect(pane, nullptr, this, nullptr);
  }
  // The grid can still get focus and mouse events while the window is taken apart, and the filter
  // would answer them by calling UpdateEditCommands.
  grdTarget_->removeEventFilter(this);
  grdTarget_->viewport()->removeEventFilter(this);
  disconnect(grdTarget_->selectionModel(), nullptr, this, nullptr);
  if (!desktop_.mainWindows) return;
  // The window leaves the list before the test, so an empty list means it was the last: of two
  // windows, the first to close leaves one entry and the second starts the shutdown. The members
  // are still alive here, so ShutDownLastWindow may use the window.
  std::erase(*desktop_.mainWindows, this);
  if (desktop_.mainWindows->empty()) ShutDownLastWindow(desktop_, *this);
}

void TfrmMain::BuildLayout() {
  pnlTop_ = new MainToolbar(this);
  addToolBar(Qt::TopToolBarArea, pnlTop_);

  pnlBody_ = new TargetSplitter(this);
  pnlBody_->setObjectName("pnlBody");
  pnlBody_->setHandleWidth(5);
  setCentralWidget(pnlBody_);

  auto* pnlTarget = new QWidget(pnlBody_);
  pnlTarget->setObjectName("pnlTarget");
  pnlTarget->setMinimumWidth(2);
  auto* targetLayout = new QVBoxLayout(pnlTarget);
  targetLayout->setContentsMargins(0, 0, 0, 0);
  grdTarget_ = new TargetGrid(core_.Targets(), desktop_.process.language, pnlTarget);
  grdTarget_->setMinimumWidth(0);
  int columnsWidth = 0;
  // The target panel may grow to the width of its columns plus 200 pixels: columns adding up to
  // 300 give a limit of 500.
  for (int c = 0; c < TargetTableModel::kColumns; ++c) columnsWidth += grdTarget_->columnWidth(c);
  pnlBody_->SetMaxTargetWidth(200 + columnsWidth);
  targetLayout->addWidget(grdTarget_);
  pnlBody_->addWidget(pnlTarget);

  auto* pnlDocument = new QWidget(pnlBody_);
  pnlDocument->setObjectName("pnlDocument");
  // The document panel is never narrower than its position bar: a wide
  // target panel gives way rather than cut the boxes and their labels.
  auto* documentLayout = new QVBoxLayout(pnlDocument);
  documentLayout->setContentsMargins(0, 0, 0, 0);
  documentLayout->setSpacing(0);
  pnlPosition_ = new PositionBar(pnlDocument);
  documentLayout->addWidget(pnlPosition_);
  pnlView_ = Splitter(Qt::Vertical, "pnlView", pnlDocument);
  pnlText_ = new TextArea(pnlView_);
  pnlNote_ = Splitter(Qt::Horizontal, "pnlNote", pnlView_);
  reNote_ = new TextPaneWidget(pnlNote_);
  reNote_->setObjectName("reNote");
  reNote_->setMinimumSize(20, 16);
  pbGlyph_ = new GlyphView(pnlNote_);
  pbGlyph_->setObjectName("pbGlyph");
  // The order of these calls fixes the indexes that KeepSize and SetPanelSize rely on: the note
  // text is 0 and the glyph view 1 in pnlNote_, the text area is 0 and the note panel 1 in
  // pnlView_.
  pnlNote_->addWidget(reNote_);
  pnlNote_->addWidget(pbGlyph_);
  pnlView_->addWidget(pnlText_);
  pnlView_->addWidget(pnlNote_);
  documentLayout->addWidget(pnlView_, 1);
  pnlBody_->addWidget(pnlDocument);

  // Handle 1 is the bar between widgets 0 and 1, so it can be named only once both are in; handle
  // 0 is never visible.
  pnlBody_->handle(1)->setObjectName("splGrid");
  pnlView_->handle(1)->setObjectName("splFootnote");
  pnlNote_->handle(1)->setObjectName("splPicture");
  // When the window grows, the target panel, the note panel and the note text keep their size; the
  // document panel, the text area and the glyph view take up the rest.
  KeepSize(pnlBody_, 0);
  KeepSize(pnlView_, 1);
  KeepSize(pnlNote_, 0);

  lblStatus_ = new QLabel(this);
  lblStatus_->setObjectName("lblStatus");
  statusBar()->setObjectName("pnlStatus");
  statusBar()->setSizeGripEnabled(true);
  statusBar()->addWidget(lblStatus_, 1);

  for (TextPaneWidget* pane : {pnlText_->reText, pnlText_->reTrad, pnlText_->reTrad2})
    pane->SetPopupMenu(menus_.popText);
  // Default sizes are pending from the start, so the first showing lays out the panels even when
  // no stored settings were applied.
  pendingPanels_ = WindowSettings{};
}

void TfrmMain::ConnectCommands() {
  connect(menus_.mnuExit, &QAction::triggered, this, &QWidget::close);
  for (QAction* copy : {menus_.mnuCopy, menus_.mnuTextCopy}) connect(copy, &QAction::triggered, this, &TfrmMain::Copy);
  connect(menus_.mnuGridCopy, &QAction::triggered, targets_.get(), &TargetCommands::CopySelectedTargets);
  FindCommand* find = find_.get();
  // The menu item and the button call different methods here, as mnuOpen and btnOpen do below; the
  // word list and saving commands share one action between the two.
  connect(menus_.mnuFind, &QAction::triggered, this, [find] { find->MenuFind(); });
  connect(pnlTop_->btnFind, &QToolButton::clicked, this, [find] { find->ButtonFind(); });
  // The desktop's dialogs are looked up at the click, so they need not exist yet when the window
  // is built. The same holds for the result and export dialogs below.
  const auto wordList = [this] { (void)WordListCommand(*desktop_.word, Parts()); };
  connect(menus_.mnuWord, &QAction::triggered, this, wordList);
  connect(pnlTop_->btnWord, &QToolButton::clicked, this, wordList);
  const auto saveResult = [this] { SaveTargetsCommand(*desktop_.result, Parts()); };
  connect(menus_.mnuSaveTarget, &QAction::triggered, this, saveResult);
  connect(pnlTop_->btnSaveTarget, &QToolButton::clicked, this, saveResult);
  for (QAction* item : {menus_.mnuExport, menus_.mnuGridExport}) {
    // The selected rows are read when the command is triggered, not when it is connected.
    connect(item, &QAction::triggered, this,
            [this] { ExportTargetsCommand(*desktop_.exportDialog, Parts(), grdTarget_->SelectedRows()); });
  }
  const auto openHere = [this] { OpenTargetHere(*this); };
  connect(menus_.mnuGridOpenHere, &QAction::triggered, this, openHere);
  connect(pnlTop_->btnOpenHere, &QToolButton::clicked, this, openHere);
  const auto openElsewhere = [this] { (void)OpenTargetElsewhere(desktop_, *this); };
  connect(menus_.mnuGridOpenElsewhere, &QAction::triggered, this, openElsewhere);
  connect(pnlTop_->btnOpenElsewhere, &QToolButton::clicked, this, openElsewhere);
  connect(menus_.mnuLanguage, &QAction::triggered, this, [this] { LanguageCommand(desktop_, *this); });
  for (QAction* plot : {menus_.mnuPlot, menus_.mnuGridPlot}) {
    connect(plot, &QAction::triggered, this, [this] { ShowPlotCommand(desktop_, *this); });
  }
  connect(menus_.mnuRules, &QAction::triggered, this, [this] { RulesCommand(desktop_, this); });
  connect(menus_.mnuAbout, &QAction::triggered, this, &TfrmMain::ShowAbout);
  connect(menus_.mnuHelp, &QAction::triggered, this, &TfrmMain::ShowHelp);
  connect(pnlTop_->btnHelp, &QToolButton::clicked, this, &TfrmMain::ShowHelp);
  connect(pnlTop_, &MainToolbar::backgroundPressed, this, &TfrmMain::WriteLabelFile);

  DocumentView* documents = documents_.get();
  connect(menus_.mnuOpen, &QAction::triggered, this, [documents] { documents->OpenCommand(); });
  connect(pnlTop_->btnOpen, &QToolButton::clicked, this, [documents] { documents->OpenWithDialog(); });
  connect(menus_.mnuClose, &QAction::triggered, this, &TfrmMain::CloseCommand);
  connect(pnlTop_->btnClose, &QToolButton::clicked, this, &TfrmMain::CloseCommand);
  // The menu item, the button and an entry in the position bar all lead to the same command, so a
  // change to it affects all three.
  connect(menus_.mnuGoTo, &QAction::triggered, this, [documents] { documents->GoToMarkCommand(); });
  connect(pnlPosition_->btnGoTo, &QToolButton::clicked, this, [documents] { documents->GoToMarkCommand(); });
  connect(pnlPosition_, &PositionBar::markEntered, this, [documents] { documents->GoToMarkCommand(); });
  connect(menus_.mnuInfo, &QAction::triggered, this, [documents] { documents->ShowDocumentInfo(); });
  connect(pnlPosition_->btnInfo, &QToolButton::clicked, this, [documents] { documents->ShowDocumentInfo(); });

  TranslationPanes* translations = translations_.get();
  connect(pnlPosition_->btnTrad, &QToolButton::clicked, this, [translations] { translations->LoadTranslations(); });
  connect(pnlPosition_->btnSwap, &QToolButton::clicked, this, [translations] { translations->Exchange(); });
  connect(pnlPosition_->btnHV, &QToolButton::clicked, this, [translations] { translations->SwitchArrangement(); });
  connect(pnlText_->btnCloseMain, &QToolButton::clicked, this, [translations] { translations->CloseMain(); });
  connect(pnlText_->btnCloseTrad, &QToolButton::clicked, this, [translations] { translations->CloseTranslation1(); });
  connect(pnlText_->btnCloseTrad2, &QToolButton::clicked, this, [translations] { translations->CloseTranslation2(); });
  connect(pnlText_->reTrad, &TextPaneWidget::selectionMoved, this,
          [translations] { translations->FollowTranslation(1); });
  connect(pnlText_->reTrad2, &TextPaneWidget::selectionMoved, this,
          [translations] { translations->FollowTranslation(2); });

  TextPaneWidget* reText = pnlText_->reText;
  connect(reText, &TextPaneWidget::selectionMoved, this, [documents] { documents->CaretMoved(); });
  for (TextPaneWidget* pane : {reText, pnlText_->reTrad, pnlText_->reTrad2}) {
    connect(pane, &TextPaneWidget::entered, this, &TfrmMain::UpdateEditCommands);
    // Whatever pane is clicked, the commands work on the main one.
    connect(pane, &TextPaneWidget::clicked, reText, [reText] { reText->setFocus(Qt::MouseFocusReason); });
  }
  // A table view gets key and focus events itself but mouse events through its viewport, so both
  // are watched.
  grdTarget_->installEventFilter(this);
  grdTarget_->viewport()->installEventFilter(this);
  connect(grdTarget_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmMain::UpdateEditCommands);
  // The position comes in viewport coordinates, so it is the viewport, not the grid, that maps it
  // to the screen.
  connect(grdTarget_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { menus_.popGrid->exec(grdTarget_->viewport()->mapToGlobal(at)); });
}

// The filter only observes: it passes no verdict of its own, so the grid still gets each event.
bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease: UpdateEditCommands(); break;
    default: break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::UpdateEditCommands() {
  const bool inGrid = grdTarget_->hasFocus();
  // Selected grid rows count only while the grid has the focus. With three rows selected and the
  // caret in the text, the cut, delete and select-all commands are off, and mnuCopy follows the
  // text selection instead.
  const bool targetSelected = inGrid && !grdTarget_->SelectedRows().Empty();
  const bool textSelected = !inGrid && pnlText_->reText->SelectionLength() > 0;
  for (QAction* action : {menus_.mnuCut, menus_.mnuDelete, menus_.mnuSelectAll, menus_.mnuGridCut, menus_.mnuGridCopy,
                          menus_.mnuGridDelete, menus_.mnuGridSelectAll}) {
    action->setEnabled(targetSelected);
  }
  // mnuCopy serves the grid and the text, whichever applies, while mnuTextCopy is for the text
  // alone and is off whenever the grid has the focus.
  menus_.mnuCopy->setEnabled(inGrid ? targetSelected : textSelected);
  menus_.mnuTextCopy->setEnabled(textSelected);
}

void TfrmMain::Copy() {
  if (pnlText_->reText->hasFocus()) {
    pnlText_->reText->copy();
  } else if (grdTarget_->hasFocus()) {
    targets_->CopySelectedTargets();
  }
}

void TfrmMain::ApplyWindowLanguage() {
  const LanguageTables& language = desktop_.process.language;
  ApplyLanguage(language, kFormName, *this);
  for (QAction* menu : menuBar()->actions()) {
    // An entry of the menu bar without a menu below it has nothing further to translate.
    if (menu->menu() != nullptr) ApplyLanguageToMenu(language, kFormName, *menu->menu());
  }
  // The popup menus do not hang from the menu bar, so the loop above misses them.
  ApplyLanguageToMenu(language, kFormName, *menus_.popGrid);
  ApplyLanguageToMenu(language, kFormName, *menus_.popText);
  // The column titles are translated as they are drawn.
  grdTarget_->horizontalHeader()->viewport()->update();
}

void TfrmMain::WriteLabelFile() const { WriteProgramLabelFile(desktop_); }

// The parts refer to this window's own objects and must not be used after it is gone. The callback
// closes the document only; unlike CloseCommand, it leaves the target view as it is.
WindowParts TfrmMain::Parts() {
  return {core_, *targets_, progress_, [documents = documents_.get()] { documents->CloseDocument(); }};
}

void TfrmMain::CloseCommand() {
  documents_->CloseDocument();
  targets_->ResetTargetView(true);
}

// Without the namespace the name would find this method itself, which hides the function of the
// same name and takes no arguments.
void TfrmMain::ShowAbout() { varlo::ShowAbout(desktop_, *this); }

void TfrmMain::ShowHelp() { varlo::ShowHelp(desktop_, *this); }

int TfrmMain::MaxTargetWidth() const { return pnlBody_->MaxTargetWidth(); }

WindowSettings TfrmMain::CurrentWindowSettings() const {
  WindowSettings settings;
  // A window minimised from the maximised state can carry both flags; it is recorded as minimised,
  // since that is tested first.
  settings.state = isMinimized() ? kWindowMinimized : isMaximized() ? kWindowMaximized : kWindowNormal;
  // Position and size are read whatever the state. For a minimised or maximised window
  // ApplyWindowSettings does not use them.
  settings.top = y();
  settings.left = x();
  settings.height = height();
  settings.width = width();
  settings.gridSplitter = pnlBody_->TargetWidth();
  settings.footnoteSplitter = pnlNote_->height();
  settings.pictureSplitter = reNote_->width();
  settings.translationSplitter = pnlText_->pnlMainBack->width();
  return settings;
}

void TfrmMain::ApplyWindowSettings(const WindowSettings& settings) {
  if (settings.state == kWindowNormal) {
    move(settings.left, settings.top);
    resize(settings.width, settings.height);
  }
  // Only the minimised and maximised flags are replaced and any other state flag is kept. Applying
  // normal settings to a maximised window thus clears that flag and restores it.
  const Qt::WindowStates others = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  setWindowState(others | (settings.state == kWindowMinimized   ? Qt::WindowMinimized
                           : settings.state == kWindowMaximized ? Qt::WindowMaximized
                                                                : Qt::WindowNoState));
  pendingPanels_ = settings;
  // A hidden window leaves the sizes pending for showEvent; a visible one may get no show event
  // soon, so they are applied at once.
  if (isVisible()) ApplyPanelSizes();
}

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The sizes are used once and then cleared, so a later showing keeps the panels as the user
  // dragged them.
  if (pendingPanels_) ApplyPanelSizes();
}

// pendingPanels_ must be set on entry. The sizes go from the outside in: the target width settles
// how much is left for the document panel, and the note panel inside it is divided last.
void TfrmMain::ApplyPanelSizes() {
  // The splitters share out their present size, which a hidden window does
  // not have yet; after this, growing the window grows the text only.
  pnlBody_->SetTargetWidth(pendingPanels_->gridSplitter);
  SetPanelSize(*pnlView_, 1, pendingPanels_->footnoteSplitter);
  SetPanelSize(*pnlNote_, 0, pendingPanels_->pictureSplitter);
  // The main pane fills what the translations leave it, so the width read
  // for it changes nothing while they are hidden.
  pendingPanels_.reset();
}

}  // namespace varlo
