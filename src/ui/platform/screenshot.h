// A picture of the desktop program for the README and for review, taken
// when the environment asks for one: VARLO_SCREENSHOT names the PNG file to
// write, VARLO_SCREENSHOT_SIZE ("1280x800") the window's size, and
// VARLO_SCREENSHOT_DELAY the milliseconds to let the window settle first
// (1500 by default). VARLO_SCREENSHOT_STEPS, a comma-separated list, is
// played on the newest main window before the picture: a control's or menu
// item's name presses it, "row=N" makes row N of the grid current; a last
// step that opens a modal dialog has the picture taken of the dialog. With
// VARLO_SCREENSHOT_AREA=screen the whole screen is taken, every window on
// it, instead of the first window alone. Once the picture is written every
// window closes, which ends the program. Without VARLO_SCREENSHOT nothing
// happens.
#pragma once

namespace varlo {

class TfrmMain;

void ScheduleScreenshotFromEnvironment(TfrmMain& window);

}  // namespace varlo
