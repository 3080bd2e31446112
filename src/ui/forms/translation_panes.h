// The translation panes of one main window: loading the translations that
// stand beside its document, laying the three panes out side by side or
// stacked, keeping them at the same paragraph, exchanging the documents
// between them and closing any of them.
//
// The window core's three documents are the slots main, translation 1 and
// translation 2, bound to the panes reText (with the notes), reTrad and
// reTrad2. A document moves from slot to slot with its content only: each
// slot keeps its panes. The path of the window's own document never
// changes, so the main slot may show a translation after an exchange.
//
// The arrangement is one for the whole program (Desktop); each window's
// "H"/"V" caption changes only when its own button is pressed.
#pragma once

#include <string>

namespace varlo {

struct Desktop;
class PositionBar;
class TargetCommands;
class TextArea;
class WindowCore;
class cRtf;

class TranslationPanes {
 public:
  TranslationPanes(Desktop& desktop, WindowCore& core, TextArea& texts, PositionBar& position, TargetCommands& targets);

  // "T": the first two files that fit the document's translation pattern
  // in translations 1 and 2; a warning naming the pattern when none does.
  void LoadTranslations();
  // "H"/"V": the other arrangement, for every window from its next Arrange.
  void SwitchArrangement();
  // "X": translation 1 becomes the main document, translation 2 (when
  // there is one) translation 1, and the main document the last pane.
  void Exchange();
  void CloseTranslation1();
  void CloseTranslation2();
  // Translation 1 becomes the main document; the main document is dropped.
  void CloseMain();

  // The main pane's caret moved: the translations select its paragraph.
  void FollowMain();
  // The caret moved in translation 1 or 2 (`slot` 1 or 2): every pane
  // selects its paragraph.
  void FollowTranslation(int slot);

  // The document at `path` was opened and shown: translations hidden, "T"
  // enabled when the document has one.
  void DocumentOpened(const std::string& path);
  // Closing it: translations hidden, every button disabled.
  void DocumentClosed();

  // Shares the text area out between the panes shown.
  void Arrange();

 private:
  [[nodiscard]] cRtf& Slot(int slot);
  // The main slot holds the document that the window opened.
  [[nodiscard]] bool MainIsOwnDocument() const;
  // Moves the content of two slots, each keeping its own panes.
  void ExchangeSlots(int a, int b);
  void ShowNames();
  void HideTranslations();
  void EnablePaneButtons(bool enabled);

  Desktop& desktop_;
  WindowCore& core_;
  TextArea& pnlText_;
  PositionBar& pnlPosition_;
  TargetCommands& targets_;
};

}  // namespace varlo
