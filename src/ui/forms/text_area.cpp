/*
 * Lays out three text panes in two nested splitters: the main pane beside pnlTrad, which holds
 * both translations. MakePane builds each pane and hands its widgets back through reference
 * parameters, straight into the TextArea's members. The translations start hidden, which leaves
 * the whole width to the main pane.
 */
#include "ui/forms/text_area.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitterHandle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/platform/icons.h"
#include "ui/widgets/text_pane_widget.h"

namespace varlo {
namespace {

constexpr int kSplitterThickness = 3;

struct PaneNames {
  const char* back;
  const char* top;
  const char* label;
  const char* close;
  const char* text;
};

// A text pane under its title strip; the close button stands on the strip's
// left, or on its right for the second translation.
void MakePane(QWidget* parent, const PaneNames& names, bool closeOnRight, QWidget*& back, QWidget*& top, QLabel*& label,
              QToolButton*& close, TextPaneWidget*& text) {
  back = new QWidget(parent);
  back->setObjectName(names.back);
  auto* column = new QVBoxLayout(back);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  top = new QWidget(back);
  top->setObjectName(names.top);
  top->setAttribute(Qt::WA_StyledBackground);
  // The selector is the strip's own object name, which must match the one set above. Without a
  // selector the label and the button inside would take on the background and border too.
  top->setStyleSheet(QStringLiteral("#%1 { background: #eef1f4; border-bottom: 1px solid #d5dbe0; }").arg(names.top));
  auto* strip = new QHBoxLayout(top);
  strip->setContentsMargins(2, 1, 6, 1);
  strip->setSpacing(4);
  close = new QToolButton(top);
  close->setObjectName(names.close);
  close->setIcon(MakeIcon(IconKind::ClosePane));
  close->setIconSize(QSize(12, 12));
  close->setAutoRaise(true);
  label = new QLabel(top);
  label->setObjectName(names.label);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  // The label gets the stretch in either order, which pushes the button to the edge of the strip.
  if (closeOnRight) {
    strip->addWidget(label, 1);
    strip->addWidget(close);
  } else {
    strip->addWidget(close);
    strip->addWidget(label, 1);
  }

  text = new TextPaneWidget(back);
  text->setObjectName(names.text);
  text->setFrameShape(QFrame::NoFrame);
  column->addWidget(top);
  column->addWidget(text, 1);
}

}  // namespace

TextArea::TextArea(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
  setObjectName("pnlText");
  setChildrenCollapsible(false);
  setHandleWidth(kSplitterThickness);

  MakePane(this, {"pnlMainBack", "pnlMainTop", "lblMain", "btnCloseMain", "reText"}, false, pnlMainBack, pnlMainTop,
           lblMain, btnCloseMain, reText);
  // The order of adding fixes the indexes used below: the main pane is 0 and pnlTrad is 1.
  addWidget(pnlMainBack);

  pnlTrad = new QSplitter(Qt::Horizontal, this);
  pnlTrad->setObjectName("pnlTrad");
  pnlTrad->setChildrenCollapsible(false);
  pnlTrad->setHandleWidth(kSplitterThickness);
  MakePane(pnlTrad, {"pnlTradBack", "pnlTradTop", "lblTrad", "btnCloseTrad", "reTrad"}, false, pnlTradBack, pnlTradTop,
           lblTrad, btnCloseTrad, reTrad);
  MakePane(pnlTrad, {"pnlTrad2", "pnlTrad2Top", "lblTrad2", "btnCloseTrad2", "reTrad2"}, true, pnlTrad2, pnlTrad2Top,
           lblTrad2, btnCloseTrad2, reTrad2);
  pnlTrad->addWidget(pnlTradBack);
  pnlTrad->addWidget(pnlTrad2);
  addWidget(pnlTrad);

  // Handle 1 lies between the first and second widgets, so both must be in their splitter by now;
  // handle returns null for an index that has no widget.
  handle(1)->setObjectName("splTrad");
  pnlTrad->handle(1)->setObjectName("splTrad2");
  // Extra width goes to the main pane when the window grows.
  setStretchFactor(0, 1);
  // Only the main pane's close button waits for a translation to be open;
  // the others are seen only with their pane.
  btnCloseMain->setEnabled(false);
  pnlTrad->hide();
  // Hidden on its own as well, so that showing pnlTrad brings up the first translation without the
  // second.
  pnlTrad2->hide();
}

}  // namespace varlo
