#include "system/GameLoop.h"

#include <allegro.h>

#include "audio/Music.h"
#include "base/Timing.h"
#include "platform/Devices.h"
#include "system/DisplayModes.h"
#include "system/Hotkeys.h"

void UpdateCommon(LoopBody& body) {
    if (HandleHotkeys()) {
        body.ReleaseGraphics();
        ResetGraphicsMode();
        body.RestoreGraphics();
    }
    UpdateMusicVolume();
}

void RunLoop(LoopBody& body) {
    bool running = true;
    while (running) {
        while (running && TickCounter.load() > 0) {
            UpdateCommon(body);
            running = body.Update();
            TickCounter.fetch_sub(1);
        }
        body.Draw();
    }
}

namespace {
void EmptyKeyBuffer() {
    const DeviceSet& d = Devices();
    d.keyboard->Poll();
    while (d.keyboard->HasKey()) {
        d.keyboard->ReadKey();
        d.retrace->Wait();
        UpdateMusicVolume();
        d.keyboard->Poll();
    }
}

bool FlushedInputHeld() {
    const DeviceSet& d = Devices();
    return d.joystick->ButtonDown(0, 0) || d.keyboard->IsDown(KEY_SPACE) ||
           d.keyboard->IsDown(KEY_ENTER) || d.keyboard->IsDown(KEY_M) ||
           (d.mouse->Buttons() & 1) != 0;
}
}  // namespace

void FlushInput() {
    const DeviceSet& d = Devices();
    EmptyKeyBuffer();
    while (FlushedInputHeld()) {
        d.joystick->Poll();
        d.keyboard->Poll();
        d.mouse->Poll();
        UpdateMusicVolume();
        d.retrace->Wait();
    }
    EmptyKeyBuffer();
}
