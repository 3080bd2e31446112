// The text area `pnlText`: the main text pane with its title strip and,
// hidden until translations are loaded, the two translation panes beside
// it (or below it), each with its own title strip.
//
// pnlText and pnlTrad are splitters; their handles are the splitters
// splTrad and splTrad2 of the layout, 3 pixels thick. Hiding pnlTrad or
// pnlTrad2 hides the splitter that goes with it.
#pragma once

#include <QSplitter>

class QLabel;
class QToolButton;

namespace varlo {

class TextPaneWidget;

class TextArea : public QSplitter {
  Q_OBJECT

 public:
  explicit TextArea(QWidget* parent = nullptr);

  QWidget* pnlMainBack = nullptr;
  QWidget* pnlMainTop = nullptr;
  QToolButton* btnCloseMain = nullptr;
  QLabel* lblMain = nullptr;
  TextPaneWidget* reText = nullptr;

  QSplitter* pnlTrad = nullptr;
  QWidget* pnlTradBack = nullptr;
  QWidget* pnlTradTop = nullptr;
  QToolButton* btnCloseTrad = nullptr;
  QLabel* lblTrad = nullptr;
  TextPaneWidget* reTrad = nullptr;

  QWidget* pnlTrad2 = nullptr;
  QWidget* pnlTrad2Top = nullptr;
  QLabel* lblTrad2 = nullptr;
  QToolButton* btnCloseTrad2 = nullptr;
  TextPaneWidget* reTrad2 = nullptr;
};

}  // namespace varlo
