#include "system/DisplayModes.h"

#include "base/Fatal.h"
#include "platform/Devices.h"
#include "system/DisplayPages.h"
#include "system/GameSpeed.h"

bool WindowedMode = false;
std::atomic<bool> DisplaySwitchedIn{false};
bool GraphicsResetPending = false;
bool InGame = false;
bool DrawingMapView = false;

void ResetDisplayModeGlobals() {
    WindowedMode = false;
    DisplaySwitchedIn = false;
    GraphicsResetPending = false;
    InGame = false;
    DrawingMapView = false;
}

void DisplaySwitchIn() {
    DisplaySwitchedIn = true;
}

bool SetGraphicsMode(bool windowed) {
    DisplayDriver& display = *Devices().display;
    TheDisplay.reset();
    if (!display.SetTextMode()) return true;
    if (!display.SetMode(windowed, kScreenWidth, kScreenHeight)) {
        if (windowed) return true;
        windowed = true;
        if (!display.SetMode(windowed, kScreenWidth, kScreenHeight)) return true;
    }
    display.BringToFront();
    WindowedMode = windowed;
    TheDisplay = std::make_unique<DisplayPages>();
    return !TheDisplay->Ok();
}

void ResetGraphicsMode() {
    if (GraphicsResetPending) return;
    StopTickTimer();
    if (SetGraphicsMode(!WindowedMode)) {
        FatalExit("Problem setting graphics mode:-\n" + Devices().display->ErrorText(),
                  kExitFatalRunTime);
    }
    // The game speed survives the switch: a level sped up by its script stays as fast.
    if (!StartTickTimer(TicksPerSecond)) {
        FatalExit("FATAL PROBLEM: Speed-governing interrupt system failed.", kExitFatalRunTime);
    }
}
