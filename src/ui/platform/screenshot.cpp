#include "ui/platform/screenshot.h"

#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "ui/forms/frm_main.h"

namespace varlo {

void ScheduleScreenshotFromEnvironment(TfrmMain& window) {
  const QString path = qEnvironmentVariable("VARLO_SCREENSHOT");
  if (path.isEmpty()) return;
  const QStringList size = qEnvironmentVariable("VARLO_SCREENSHOT_SIZE").split('x');
  if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0) {
    window.setWindowState(Qt::WindowNoState);
    window.resize(size[0].toInt(), size[1].toInt());
  }
  bool delayGiven = false;
  const int delay = qEnvironmentVariableIntValue("VARLO_SCREENSHOT_DELAY", &delayGiven);
  QTimer::singleShot(delayGiven ? delay : 1500, &window, [&window, path] {
    if (!window.grab().save(path, "PNG")) std::fprintf(stderr, "varlo: cannot write %s\n", qPrintable(path));
    window.close();
  });
}

}  // namespace varlo
