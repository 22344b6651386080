/*
 * Leaves graphics mode and closes the splash before showing the message box. It then ends through
 * std::exit, so atexit handlers still run.
 */
#include "base/Fatal.h"

#include <cstdlib>

#include "platform/Devices.h"
#include "platform/MessageBox.h"
#include "platform/Splash.h"

void FatalExit(const std::string& message, int exitCode) {
    DisplayDriver& display = *Devices().display;
    if (display.HasGraphicsMode()) display.SetTextMode();
    CloseSplash();
    ShowMessageBox(kGameTitle, message);
    std::exit(exitCode);
}
