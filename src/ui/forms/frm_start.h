// The start form: the program's own main form, never shown.
//
// It outlives every main window, so that closing one of them never ends the
// program while another is open. The shared dialogs are its children.
// Closing it ends the program: `closed` is connected to the application's
// quit by the program entry.
#pragma once

#include <QWidget>

namespace varlo {

class TfrmStart : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmStart(QWidget* parent = nullptr);

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace varlo
