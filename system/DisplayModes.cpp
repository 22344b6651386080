/*
 * Sets the graphics mode and keeps gDisplayModes current. ResetGraphicsMode stops the tick timer,
 * toggles between window and full screen through SetGraphicsMode and restarts the timer, ending
 * the program when either step fails.
 */
#include "system/DisplayModes.h"

#include "base/Fatal.h"
#include "platform/Devices.h"
#include "system/DisplayPages.h"
#include "system/GameSpeed.h"

DisplayModeState gDisplayModes;

void DisplayModeState::Reset() {
    windowedMode = false;
    displaySwitchedIn = false;
    graphicsResetPending = false;
    inGame = false;
    drawingMapView = false;
}

void DisplaySwitchIn() {
    gDisplayModes.displaySwitchedIn = true;
}

bool SetGraphicsMode(bool windowed) {
    DisplayDriver& display = *Devices().display;
    // The old pages are destroyed before the driver replaces the screen they belong to.
    TheDisplay.reset();
    // Each early failure returns true with TheDisplay left empty.
    if (!display.SetTextMode()) return true;
    if (!display.SetMode(windowed, kScreenWidth, kScreenHeight)) {
        if (windowed) return true;
        windowed = true;
        if (!display.SetMode(windowed, kScreenWidth, kScreenHeight)) return true;
    }
    display.BringToFront();
    gDisplayModes.windowedMode = windowed;
    TheDisplay = std::make_unique<DisplayPages>();
    return !TheDisplay->Ok();
}

void ResetGraphicsMode() {
    // The video memory was lost but the mode stays: the callers' release and restore of bitmaps is
    // all that's needed, and the timer keeps running.
    if (gDisplayModes.graphicsResetPending) return;
    StopTickTimer();
    // The opposite of the current mode, so each F10 toggles.
    if (SetGraphicsMode(!gDisplayModes.windowedMode)) {
        FatalExit("Problem setting graphics mode:-\n" + Devices().display->ErrorText(),
                  kExitFatalRunTime);
    }
    // The game speed survives the switch: a level sped up by its script stays as fast.
    if (!StartTickTimer(TicksPerSecond)) {
        FatalExit("FATAL PROBLEM: Speed-governing interrupt system failed.", kExitFatalRunTime);
    }
}
