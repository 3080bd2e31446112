/*
 * Drives the program from environment variables: one timer waits for the window to settle, then
 * its handler takes the picture or, when there are steps, plays them and leaves the picture to a
 * second timer. Everything runs in the application's event loop, so the scheduling call itself
 * returns at once.
 */
#include "ui/platform/screenshot.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "ui/forms/frm_main.h"
#include "ui/widgets/target_grid.h"

namespace varlo {
namespace {

constexpr int kSettleAfterSteps = 1000;

// The main window made last: the one a step such as "open elsewhere" made.
TfrmMain& NewestWindow(TfrmMain& first) {
  TfrmMain* newest = &first;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<TfrmMain*>(widget); window != nullptr && window->isVisible()) newest = window;
  }
  return *newest;
}

// Tries the name as a button first, then as an action, so a button wins when both share it. A row
// that is not a number counts as 0, and an unknown name is only reported.
void PlayStep(TfrmMain& window, const QString& step) {
  if (step.startsWith("row=")) {
    window.Grid().SetCurrentRow(step.mid(4).toInt());
  } else if (auto* button = window.findChild<QAbstractButton*>(step)) {
    button->click();
  } else if (auto* item = window.findChild<QAction*>(step)) {
    item->trigger();
  } else {
    std::fprintf(stderr, "varlo: no control named %s\n", qPrintable(step));
  }
}

void TakePicture(TfrmMain& window, const QString& path) {
  const bool wholeScreen = qEnvironmentVariable("VARLO_SCREENSHOT_AREA") == "screen";
  QWidget* dialog = QApplication::activeModalWidget();
  const QPixmap picture = wholeScreen ? window.screen()->grabWindow(0) : (dialog ? dialog : &window)->grab();
  if (!picture.save(path, "PNG")) std::fprintf(stderr, "varlo: cannot write %s\n", qPrintable(path));
  QApplication::closeAllWindows();
}

}  // namespace

void ScheduleScreenshotFromEnvironment(TfrmMain& window) {
  const QString path = qEnvironmentVariable("VARLO_SCREENSHOT");
  if (path.isEmpty()) return;
  const QStringList size = qEnvironmentVariable("VARLO_SCREENSHOT_SIZE").split('x');
  if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0) {
    // A maximised window would not keep the size asked for.
    window.setWindowState(Qt::WindowNoState);
    window.resize(size[0].toInt(), size[1].toInt());
  }
  bool delayGiven = false;
  const int delay = qEnvironmentVariableIntValue("VARLO_SCREENSHOT_DELAY", &delayGiven);
  const QStringList steps = qEnvironmentVariable("VARLO_SCREENSHOT_STEPS").split(',', Qt::SkipEmptyParts);
  // The flag tells a delay of 0 from none given. With `window` as context, the call is dropped if
  // the window is destroyed first.
  QTimer::singleShot(delayGiven ? delay : 1500, &window, [&window, path, steps] {
    if (steps.isEmpty()) {
      TakePicture(window, path);
      return;
    }
    // The last step may open a modal dialog, which returns only once the
    // dialog is closed: the picture is then taken from within its loop, and
    // the closing of every window closes it.
    auto* picture = new QTimer(&window);
    picture->setSingleShot(true);
    QObject::connect(picture, &QTimer::timeout, &window, [&window, path] { TakePicture(window, path); });
    for (qsizetype i = 0; i < steps.size(); ++i) {
      if (i + 1 == steps.size()) picture->start(kSettleAfterSteps);
      PlayStep(NewestWindow(window), steps[i].trimmed());
    }
    // Still active means the last step returned before the timer fired: the wait starts again, so
    // the full 1000 ms follow the step. If it fired in a dialog's loop it is inactive, and no
    // second picture is taken.
    if (picture->isActive()) picture->start(kSettleAfterSteps);
  });
}

}  // namespace varlo
