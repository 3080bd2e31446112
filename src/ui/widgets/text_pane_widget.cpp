/*
 * Shows a read-only text with red and black stretches, addressed by callers in view positions that
 * positions_ converts to and from the widget's own. colours_ keeps a base colour, applied through
 * the palette, and the stretches that differ from it, of which those near the visible part become
 * extra selections. SetPlainText resets the colours, so they are set after the text. Colour
 * changes are gathered into one deferred rebuild, while scrolling rebuilds only on leaving the
 * stretch already drawn.
 */
#include "ui/widgets/text_pane_widget.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>

#include "ui/platform/qt_text.h"
#include "ui/platform/ui_fonts.h"

namespace varlo {
namespace {

// Characters beyond the visible stretch whose colours are drawn too, so
// that scrolling a little does not rebuild them.
constexpr int kColourMargin = 20000;

QColor QtColour(TextColour colour) { return colour == TextColour::Red ? QColor(200, 0, 0) : QColor(Qt::black); }

// The text up to its first NUL, as the widget shows it.
QString WidgetText(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  QString shown = ToQString(text);
  // A line separator breaks the line without starting a new block, and it replaces one character
  // by one.
  shown.replace(QChar('\r'), QChar(QChar::LineSeparator));
  return shown;
}

}  // namespace

TextPaneWidget::TextPaneWidget(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  setFont(TextFont());
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  document()->setDocumentMargin(6);

  // With the inactive colours the selection would change its look whenever the focus is elsewhere.
  QPalette colours = palette();
  for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
    colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
  }
  setPalette(colours);
  ApplyBaseColour();

  // Moving the caret with nothing selected does not emit selectionChanged, so both signals are
  // needed; one action may therefore report twice.
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TextPaneWidget::selectionMoved);
  connect(this, &QPlainTextEdit::selectionChanged, this, &TextPaneWidget::selectionMoved);
}

void TextPaneWidget::SetPlainText(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  colours_.Reset(TextColour::Black);
  setExtraSelections({});
  ApplyBaseColour();
  positions_.Clear();
  // Filled before setPlainText, whose cursor signals may lead a listener to call SelectionStart,
  // which reads these positions.
  positions_.Append(text);
  // An empty text counts as no line, so the first AppendLine goes into the empty block and leaves
  // no blank line above it.
  holdsLines_ = !text.empty();
  setPlainText(WidgetText(text));
  RefreshColours(true);
}

void TextPaneWidget::Clear() { SetPlainText({}); }

void TextPaneWidget::AppendLine(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  // The block break and the "\n" go in together, which keeps positions_ in step with the document.
  if (holdsLines_) {
    end.insertBlock();
    positions_.Append("\n");
  }
  end.insertText(WidgetText(text));
  positions_.Append(text);
  // Set for an empty text too: an appended empty line is a line, and the next one goes below it.
  holdsLines_ = true;
}

void TextPaneWidget::SetVisible(bool visible) {
  setUpdatesEnabled(visible);
  if (visible) {
    RefreshColours(true);
    viewport()->update();
  }
}

void TextPaneWidget::ColourAll(TextColour colour) {
  colours_.Reset(colour);
  ApplyBaseColour();
  ScheduleColourRefresh();
}

void TextPaneWidget::ColourRange(int start, int length, TextColour colour) {
  if (length <= 0) return;
  colours_.Paint(WidgetPosition(start), WidgetPosition(start + length), colour);
  ScheduleColourRefresh();
}

void TextPaneWidget::Select(int start, int length) {
  QTextCursor cursor(document());
  cursor.setPosition(WidgetPosition(start));
  if (length > 0) cursor.setPosition(WidgetPosition(start + length), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  ensureCursorVisible();
  // A jump does not always go through scrollContentsBy.
  RefreshColours(false);
}

int TextPaneWidget::SelectionStart() const { return positions_.ToView(textCursor().selectionStart()); }

int TextPaneWidget::SelectionLength() const {
  const QTextCursor cursor = textCursor();
  // Each end is converted before subtracting, since a length in widget positions need not equal
  // the one in view positions.
  return positions_.ToView(cursor.selectionEnd()) - positions_.ToView(cursor.selectionStart());
}

TextColour TextPaneWidget::ColourAt(int viewPosition) const { return colours_.At(positions_.ToWidget(viewPosition)); }

void TextPaneWidget::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  emit entered();
}

void TextPaneWidget::mousePressEvent(QMouseEvent* event) {
  QPlainTextEdit::mousePressEvent(event);
  emit clicked();
}

void TextPaneWidget::contextMenuEvent(QContextMenuEvent* event) {
  if (popup_ == nullptr) {
    QPlainTextEdit::contextMenuEvent(event);
    return;
  }
  popup_->exec(event->globalPos());
}

void TextPaneWidget::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  RefreshColours(true);
}

void TextPaneWidget::scrollContentsBy(int dx, int dy) {
  QPlainTextEdit::scrollContentsBy(dx, dy);
  if (dy != 0) RefreshColours(false);
}

int TextPaneWidget::WidgetPosition(int view) const {
  // characterCount includes the final block's separator: 5 characters count as 6, and 5 is the
  // last valid cursor position.
  return std::clamp(positions_.ToWidget(view), 0, std::max(0, document()->characterCount() - 1));
}

void TextPaneWidget::ApplyBaseColour() {
  QPalette colours = palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(group, QPalette::Text, QtColour(colours_.Base()));
  }
  setPalette(colours);
}

void TextPaneWidget::ScheduleColourRefresh() {
  // However many colour changes come in a row, the first starts a zero timer and the rest return
  // here; one rebuild follows when control is back in the event loop.
  if (refreshPending_) return;
  refreshPending_ = true;
  QTimer::singleShot(0, this, [this] {
    refreshPending_ = false;
    RefreshColours(true);
  });
}

void TextPaneWidget::RefreshColours(bool always) {
  const int firstVisible = firstVisibleBlock().position();
  const QTextBlock lastBlock = cursorForPosition(QPoint(viewport()->width(), viewport()->height())).block();
  const int lastVisible = lastBlock.position() + lastBlock.length();
  // If 50000 to 52000 was visible at the last rebuild, 30000 to 72000 is drawn, so scrolling to
  // 60000 to 62000 needs no new one.
  if (!always && firstVisible >= drawnFrom_ && lastVisible <= drawnTo_) return;

  drawnFrom_ = std::max(0, firstVisible - kColourMargin);
  drawnTo_ = lastVisible + kColourMargin;
  QList<QTextEdit::ExtraSelection> runs;
  const QColor other = QtColour(colours_.Base() == TextColour::Red ? TextColour::Black : TextColour::Red);
  for (const auto& [start, end] : colours_.OtherWithin(drawnFrom_, drawnTo_)) {
    QTextEdit::ExtraSelection run;
    run.cursor = QTextCursor(document());
    run.cursor.setPosition(std::max(start, drawnFrom_));
    // The end is also limited to the last cursor position, because QTextCursor ignores a position
    // out of range and the run would stay empty.
    run.cursor.setPosition(std::min({end, drawnTo_, document()->characterCount() - 1}), QTextCursor::KeepAnchor);
    run.format.setForeground(other);
    runs.append(run);
  }
  setExtraSelections(runs);
}

}  // namespace varlo
