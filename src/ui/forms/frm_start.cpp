/*
 * Provides a widget kept off the screen, whose close event is announced by a signal after the base
 * class has handled it.
 */
#include "ui/forms/frm_start.h"

#include <QCloseEvent>

namespace varlo {

TfrmStart::TfrmStart(QWidget* parent) : QWidget(parent) {
  setObjectName("frmStart");
  setWindowTitle("Varlo");
  setAttribute(Qt::WA_DontShowOnScreen);
}

void TfrmStart::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit closed();
}

}  // namespace varlo
