// The desktop program: locates the settings, reads the command line, makes
// the forms in their order and runs until the last main window closes.
#include <QApplication>

#include "app/process.h"
#include "ui/forms/desktop.h"
#include "ui/forms/frm_main.h"
#include "ui/forms/frm_start.h"
#include "ui/platform/icons.h"
#include "ui/platform/screenshot.h"
#include "ui/platform/ui_fonts.h"
#include "ui/platform/ui_services.h"

int main(int argc, char** argv) {
  // The command line is read as the user typed it, before Qt takes the
  // options it knows out of argv. An argument that cannot be put in code
  // page 1252 leaves the whole line unread, which the first window tells.
  varlo::Process process;
  varlo::StartProcess(process, argc, argv);

  QApplication application(argc, argv);
  QApplication::setApplicationName("Varlo");
  // The start form, not the last visible window, decides when to stop, so
  // that the last main window writes the settings before the program ends.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(varlo::MakeIcon(varlo::IconKind::Program));
  varlo::InstallFonts();

  varlo::QtUiServices ui;
  varlo::Desktop desktop(process, ui);
  varlo::TfrmStart start;
  desktop.start = &start;
  QObject::connect(&start, &varlo::TfrmStart::closed, &application, &QApplication::quit);

  auto* first = new varlo::TfrmMain(desktop);
  varlo::CreateSharedDialogs(desktop);
  varlo::ScheduleScreenshotFromEnvironment(*first);
  first->show();
  (void)QApplication::exec();
  return 0;
}
