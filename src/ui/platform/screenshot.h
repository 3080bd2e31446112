// A picture of the main window for the README and for review, taken when
// the environment asks for one: VARLO_SCREENSHOT names the PNG file to
// write, VARLO_SCREENSHOT_SIZE ("1280x800") the window's size, and
// VARLO_SCREENSHOT_DELAY the milliseconds to let the window settle first
// (1500 by default). Once the picture is written the window closes, which
// ends the program. Without VARLO_SCREENSHOT nothing happens.
#pragma once

namespace varlo {

class TfrmMain;

void ScheduleScreenshotFromEnvironment(TfrmMain& window);

}  // namespace varlo
