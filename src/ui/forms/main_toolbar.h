// The main window's toolbar `pnlTop`: one button per command, each with its
// picture and its hint, enabled at start only when it has something to act
// on (open and help).
//
// A press on the bar itself, between or beside the buttons, is reported by
// `backgroundPressed`: it writes the label file.
#pragma once

#include <QToolBar>

class QToolButton;

namespace varlo {

class MainToolbar : public QToolBar {
  Q_OBJECT

 public:
  explicit MainToolbar(QWidget* parent = nullptr);

  QToolButton* btnOpen = nullptr;
  QToolButton* btnClose = nullptr;
  QToolButton* btnFind = nullptr;
  QToolButton* btnWord = nullptr;
  QToolButton* btnSaveTarget = nullptr;
  QToolButton* btnUp = nullptr;
  QToolButton* btnDown = nullptr;
  QToolButton* btnFirst = nullptr;
  QToolButton* btnPrevious = nullptr;
  QToolButton* btnNext = nullptr;
  QToolButton* btnLast = nullptr;
  QToolButton* btnOpenHere = nullptr;
  QToolButton* btnOpenElsewhere = nullptr;
  QToolButton* btnHelp = nullptr;

 signals:
  void backgroundPressed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace varlo
