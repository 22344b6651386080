/*
 * Loads the loading-screen datafile into a global, blits its first entry onto the display page and
 * flips. It then holds that picture, counting ticks, until the player presses on, the game is
 * asked to end, or kLoadingScreenHoldTicks have passed. The datafile stays loaded through the hold
 * so that a hot key which resets the graphics mode can be followed by a redraw. FreeLoadingScreen
 * unloads it and belongs after the hold.
 */
#include "screens/LoadingScreen.h"

#include <allegro.h>

#include "base/Timing.h"
#include "content/GameDatafiles.h"
#include "platform/Devices.h"
#include "system/DisplayModes.h"
#include "system/DisplayPages.h"
#include "system/Hotkeys.h"

DATAFILE* LoadingScreenDatafile = nullptr;

namespace {
void DrawLoadingScreen() {
    if (TheDisplay == nullptr || LoadingScreenDatafile == nullptr) return;
    // Only a bitmap in entry 0 is drawn; any other first entry leaves the screen as it is.
    if (LoadingScreenDatafile[0].type != DAT_BITMAP) return;
    BITMAP* picture = static_cast<BITMAP*>(LoadingScreenDatafile[0].dat);
    TheDisplay->Acquire();
    blit(picture, TheDisplay->Page(), 0, 0, 0, 0, picture->w, picture->h);
    TheDisplay->Flip();
}

// Pressed on, or asked to end: the start goes on to the first screen, which closes then.
bool PressedOn() {
    const DeviceSet& d = Devices();
    return d.quit->Requested() || d.joystick->ButtonDown(0, 0) || d.keyboard->IsDown(KEY_SPACE) ||
           d.keyboard->IsDown(KEY_ENTER) || (d.mouse->Buttons() & 1) != 0;
}
}  // namespace

bool ShowLoadingScreen() {
    // Any earlier copy is unloaded first, so a second call replaces the datafile instead of
    // leaking it.
    FreeLoadingScreen();
    LoadingScreenDatafile = LoadGameDatafile(GameDatafile::LoadingScreen);
    if (LoadingScreenDatafile == nullptr) return false;
    DrawLoadingScreen();
    return true;
}

void FreeLoadingScreen() {
    if (LoadingScreenDatafile != nullptr) unload_datafile(LoadingScreenDatafile);
    LoadingScreenDatafile = nullptr;
}

int HoldLoadingScreen() {
    const DeviceSet& d = Devices();
    int counted = 0;
    do {
        d.retrace->Wait();
        // exchange(0) takes the shared tick count and zeroes it in one step, so the ticks spent
        // here are neither lost nor counted again by the next reader.
        counted += TickCounter.exchange(0);
        d.joystick->Poll();
        d.keyboard->Poll();
        d.mouse->Poll();
        if (HandleHotkeys()) {
            // A hot key may have changed the display mode. The mode is reset, and the picture is
            // redrawn from the datafile that is still loaded.
            ResetGraphicsMode();
            DrawLoadingScreen();
        }
    } while (!PressedOn() && counted < kLoadingScreenHoldTicks);
    return counted;
}
