// The read-only pane a document, a translation or the footnotes are shown
// in: a QPlainTextEdit that is the core's TextPane.
//
// The core speaks view positions (a line feed or carriage return counts 2);
// the widget counts each break as one character. Every position crossing
// the TextPane interface is translated here and nowhere else. A line feed
// of the text starts a new paragraph, a carriage return a new line within
// it (U+2028), so both keep the look of the original.
//
// Colours are those of the text, not of its background. They are kept as
// runs beside the text and drawn only where the pane is looking, so
// colouring tens of thousands of occurrences never touches the document.
// The selection stays highlighted when the pane loses the focus, and
// SetVisible only suspends painting, so the focus and the layout survive a
// Display.
#pragma once

#include <QPlainTextEdit>
#include <string_view>

#include "document/text_pane.h"
#include "ui/widgets/colour_runs.h"
#include "ui/widgets/view_position_map.h"

class QMenu;

namespace varlo {

class TextPaneWidget : public QPlainTextEdit, public TextPane {
  Q_OBJECT

 public:
  explicit TextPaneWidget(QWidget* parent = nullptr);

  void SetPlainText(std::string_view text) override;
  void Clear() override;
  void AppendLine(std::string_view text) override;
  void SetVisible(bool visible) override;
  void ColourAll(TextColour colour) override;
  void ColourRange(int start, int length, TextColour colour) override;
  void Select(int start, int length) override;
  [[nodiscard]] int SelectionStart() const override;
  [[nodiscard]] int SelectionLength() const override;

  // The colour of the character at a view position.
  [[nodiscard]] TextColour ColourAt(int viewPosition) const;
  [[nodiscard]] const ViewPositionMap& Positions() const { return positions_; }
  // Shown on a right click instead of the widget's own menu.
  void SetPopupMenu(QMenu* menu) { popup_ = menu; }

 signals:
  // The caret or the selection moved, by the user or by the program.
  void selectionMoved();
  // The pane received the keyboard focus.
  void entered();
  // A mouse button was pressed in the pane and has placed the caret.
  void clicked();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  [[nodiscard]] int WidgetPosition(int view) const;
  void ApplyBaseColour();
  void ScheduleColourRefresh();
  // Draws the runs of the visible stretch and a margin around it; with
  // `always` off, only when the pane has moved out of the stretch drawn.
  void RefreshColours(bool always);

  ViewPositionMap positions_;
  ColourRuns colours_;
  bool holdsLines_ = false;
  bool refreshPending_ = false;
  int drawnFrom_ = 0;
  int drawnTo_ = 0;
  QMenu* popup_ = nullptr;
};

}  // namespace varlo
