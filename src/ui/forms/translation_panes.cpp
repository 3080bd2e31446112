/*
 * Runs the translation panes over the three documents that the window core holds. A command first
 * changes the slots, then displays the documents that moved, rewrites the title strips and, where
 * the number of panes changes, divides the area again. Translation 2 is filled only after
 * translation 1 and moves down when translation 1 is closed, so the layout and the caret handlers
 * need to ask only about translation 2 once translation 1 is there.
 */
#include "ui/forms/translation_panes.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/window_core.h"
#include "ui/commands/document_files.h"
#include "ui/commands/target_commands.h"
#include "ui/forms/desktop.h"
#include "ui/forms/position_bar.h"
#include "ui/forms/text_area.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"
#include "ui/widgets/text_pane_widget.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;

// Slot numbers are one more than the core's translation index: slot 1 is Translation(0), slot 2 is
// Translation(1).
constexpr int kMain = 0;
constexpr int kTranslation1 = 1;
constexpr int kTranslation2 = 2;
constexpr int kSplitterThickness = 3;
constexpr int kTranslationsTaken = 2;

}  // namespace

TranslationPanes::TranslationPanes(Desktop& desktop, WindowCore& core, TextArea& texts, PositionBar& position,
                                   TargetCommands& targets)
    : desktop_(desktop), core_(core), pnlText_(texts), pnlPosition_(position), targets_(targets) {}

// Expects 0, 1 or 2; whatever is not kMain is turned into a translation index without a range
// check.
cRtf& TranslationPanes::Slot(int slot) { return slot == kMain ? core_.Document() : core_.Translation(slot - 1); }

bool TranslationPanes::MainIsOwnDocument() const {
  // A translation's name always differs from the name of the document it
  // translates: one of the two holds "_trad".
  return core_.Document().loaded && core_.Document().name == fs::path(core_.DocumentPath()).stem().string();
}

// Swapping the whole objects also swaps their view pointers, so these are swapped back and each
// slot ends with the panes it had. Nothing is redrawn here: the caller must Display the slots it
// keeps.
void TranslationPanes::ExchangeSlots(int a, int b) {
  cRtf& first = Slot(a);
  cRtf& second = Slot(b);
  std::swap(first, second);
  std::swap(first.view, second.view);
  std::swap(first.noteView, second.noteView);
}

void TranslationPanes::LoadTranslations() {
  const NamePattern pattern = TranslationPattern(fs::path(core_.DocumentPath()));
  const std::vector<fs::path> found = MatchingEntries(pattern);
  if (found.empty()) {
    desktop_.ui.Warn(pnlText_.window(), Translated(desktop_.process.language, "Fichier non trouvé :") + "\n" +
                                            FromNativePath(pattern.Path().string()));
    return;
  }
  const MarkerChars& markers = desktop_.process.rules.markers;
  core_.Translation(0).Load(found[0].string(), markers);
  // Files after the second match are ignored, in the order MatchingEntries gives them.
  if (found.size() >= kTranslationsTaken) {
    core_.Translation(1).Load(found[1].string(), markers);
    core_.Translation(1).Display();
  }
  core_.Translation(0).Display();
  // Stays off while translations are shown; closing the last one decides whether it comes back.
  pnlPosition_.btnTrad->setEnabled(false);
  EnablePaneButtons(true);
  ShowNames();
  Arrange();
}

void TranslationPanes::SwitchArrangement() {
  desktop_.translationsStacked = !desktop_.translationsStacked;
  pnlPosition_.btnHV->setText(Translated(desktop_.process.language, desktop_.translationsStacked ? "V" : "H"));
  Arrange();
}

// Shows pnlTrad without asking, so translation 1 must be loaded. With both translations in a width
// of 905, 902 is available and a third is 300: the outer sizes are 302 and 600, the inner ones 297
// and 300, the second handle taking the missing 3. The rounding remainder goes to the main pane.
void TranslationPanes::Arrange() {
  const bool stacked = desktop_.translationsStacked;
  const Qt::Orientation orientation = stacked ? Qt::Vertical : Qt::Horizontal;
  const int available = (stacked ? pnlText_.height() : pnlText_.width()) - kSplitterThickness;
  pnlText_.pnlTrad2->hide();
  pnlText_.pnlTrad->hide();
  pnlText_.setOrientation(orientation);
  pnlText_.pnlTrad->setOrientation(orientation);
  pnlText_.pnlTrad->show();
  if (core_.Translation(1).loaded) pnlText_.pnlTrad2->show();
  // A splitter shows the handle of a pane shown again only once it has
  // seen the news; the sizes below must count the handles.
  QCoreApplication::sendPostedEvents(&pnlText_);
  QCoreApplication::sendPostedEvents(pnlText_.pnlTrad);
  if (core_.Translation(1).loaded) {
    const int third = available / 3;
    pnlText_.setSizes({available - 2 * third, 2 * third});
    pnlText_.pnlTrad->setSizes({2 * third - third - kSplitterThickness, third});
  } else {
    const int half = available / 2;
    pnlText_.setSizes({available - half, half});
  }
}

void TranslationPanes::FollowMain() {
  if (core_.Document().busy || !core_.Translation(0).loaded) return;
  const int line = core_.Document().LineOf(pnlText_.reText->SelectionStart());
  core_.Translation(0).SelectLine(line);
  if (core_.Translation(1).loaded) core_.Translation(1).SelectLine(line);
}

void TranslationPanes::FollowTranslation(int slot) {
  cRtf& translation = Slot(slot);
  if (translation.busy) return;
  TextPaneWidget* pane = slot == kTranslation1 ? pnlText_.reTrad : pnlText_.reTrad2;
  const int line = translation.LineOf(pane->SelectionStart());
  // The pane that moved is among those selected, so its own paragraph is marked too.
  core_.Document().SelectLine(line);
  core_.Translation(0).SelectLine(line);
  if (core_.Translation(1).loaded) core_.Translation(1).SelectLine(line);
}

void TranslationPanes::Exchange() {
  // The targets point into the main document, which is about to change.
  targets_.ResetTargetView(true);
  const bool second = core_.Translation(1).loaded;
  ExchangeSlots(kMain, kTranslation1);
  // The two swaps rotate the contents: A, B, C becomes B, A, C and then B, C, A.
  if (second) ExchangeSlots(kTranslation1, kTranslation2);
  core_.Document().Display();
  core_.Translation(0).Display();
  if (second) core_.Translation(1).Display();
  ShowNames();
}

void TranslationPanes::CloseTranslation2() {
  // Must come before Arrange, which shows pnlTrad2 again if the slot still counts as loaded.
  core_.Translation(1).Clear();
  ShowNames();
  pnlText_.pnlTrad2->hide();
  Arrange();
}

void TranslationPanes::CloseTranslation1() {
  if (core_.Translation(1).loaded) {
    ExchangeSlots(kTranslation1, kTranslation2);
    // After the exchange slot 2 holds the old translation 1, so this drops the one being closed.
    core_.Translation(1).Clear();
    ShowNames();
    pnlText_.pnlTrad2->hide();
    Arrange();
    core_.Translation(0).Display();
    return;
  }
  core_.Translation(0).Clear();
  pnlText_.pnlTrad->hide();
  EnablePaneButtons(false);
  ShowNames();
  // After an exchange the main slot may hold a translation, and then the button stays off.
  pnlPosition_.btnTrad->setEnabled(MainIsOwnDocument());
}

void TranslationPanes::CloseMain() {
  targets_.ResetTargetView(true);
  ExchangeSlots(kMain, kTranslation1);
  ShowNames();
  // The old main document now sits in slot 1, so closing that slot drops it and moves translation
  // 2 down: A, B, C ends as B, C.
  CloseTranslation1();
  core_.Document().Display();
}

void TranslationPanes::DocumentOpened(const std::string& path) {
  HideTranslations();
  ShowNames();
  pnlPosition_.btnTrad->setEnabled(HasTranslation(fs::path(path)));
}

void TranslationPanes::DocumentClosed() {
  // The core has emptied the translation slots with the document.
  HideTranslations();
  ShowNames();
  pnlPosition_.btnTrad->setEnabled(false);
}

void TranslationPanes::ShowNames() {
  pnlText_.lblMain->setText(FromNativePath(core_.Document().name));
  pnlText_.lblTrad->setText(FromNativePath(core_.Translation(0).name));
  pnlText_.lblTrad2->setText(FromNativePath(core_.Translation(1).name));
}

void TranslationPanes::HideTranslations() {
  pnlText_.pnlTrad->hide();
  pnlText_.pnlTrad2->hide();
  EnablePaneButtons(false);
}

// These three act on a translation beside the main document, so they are enabled and disabled
// together.
void TranslationPanes::EnablePaneButtons(bool enabled) {
  for (QToolButton* button : {pnlPosition_.btnSwap, pnlPosition_.btnHV, pnlText_.btnCloseMain})
    button->setEnabled(enabled);
}

}  // namespace varlo
