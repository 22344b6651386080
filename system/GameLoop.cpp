/*
 * Runs loop bodies tick by tick and keeps a stack of open loops, so that a graphics reset reaches
 * every one of them. Also flushes held input between screens.
 */
#include "system/GameLoop.h"

#include <allegro.h>

#include <algorithm>

#include "audio/Music.h"
#include "base/Timing.h"
#include "platform/Devices.h"
#include "system/DisplayModes.h"
#include "system/Hotkeys.h"

namespace {
std::vector<LoopBody*> openLoops;

// Keeps a body among the open loops for as long as it runs, also when it leaves by a fatal path.
class OpenLoop {
  public:
    explicit OpenLoop(LoopBody& body) : body_(body) { openLoops.push_back(&body); }
    ~OpenLoop() { std::erase(openLoops, &body_); }
    OpenLoop(const OpenLoop&) = delete;
    OpenLoop& operator=(const OpenLoop&) = delete;

  private:
    LoopBody& body_;
};

void ResetGraphicsOfOpenLoops(LoopBody& body) {
    // A copy, so a body changing openLoops while releasing or restoring can't disturb the
    // iteration; body is added when UpdateCommon is called outside RunLoop.
    std::vector<LoopBody*> loops = openLoops;
    if (std::find(loops.begin(), loops.end(), &body) == loops.end()) loops.push_back(&body);
    // Reverse order: innermost first.
    for (auto it = loops.rbegin(); it != loops.rend(); ++it) (*it)->ReleaseGraphics();
    ResetGraphicsMode();
    for (LoopBody* loop : loops) loop->RestoreGraphics();
}
}  // namespace

const std::vector<LoopBody*>& OpenLoops() {
    return openLoops;
}

void UpdateCommon(LoopBody& body) {
    if (HandleHotkeys()) ResetGraphicsOfOpenLoops(body);
    UpdateMusicVolume();
}

namespace {
// One tick of a loop; false when the loop ends.
bool RunTick(LoopBody& body) {
    if (Devices().quit->Requested()) {
        body.Close();
        return false;
    }
    UpdateCommon(body);
    return body.Update();
}
}  // namespace

void RunLoop(LoopBody& body) {
    const OpenLoop open(body);
    bool running = true;
    while (running) {
        // All pending ticks are worked off before a frame; when none is pending, Draw is called
        // again at once.
        while (running && TickCounter.load() > 0) {
            running = RunTick(body);
            // Decremented after the tick, including the one that ended the loop; ticks arriving
            // during an update are worked off in the same pass.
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
        // Each key read waits one retrace, so the music volume keeps updating while the buffer
        // drains.
        d.retrace->Wait();
        UpdateMusicVolume();
        d.keyboard->Poll();
    }
}

bool FlushedInputHeld() {
    const DeviceSet& d = Devices();
    if (d.quit->Requested()) return false;  // a key held then keeps no one from ending
    return d.joystick->ButtonDown(0, 0) || d.keyboard->IsDown(KEY_SPACE) ||
           d.keyboard->IsDown(KEY_ENTER) || d.keyboard->IsDown(KEY_M) ||
           (d.mouse->Buttons() & 1) != 0;
}
}  // namespace

void FlushInput() {
    const DeviceSet& d = Devices();
    EmptyKeyBuffer();
    // Polls every device while anything is held.
    while (FlushedInputHeld()) {
        d.joystick->Poll();
        d.keyboard->Poll();
        d.mouse->Poll();
        UpdateMusicVolume();
        d.retrace->Wait();
    }
    // The second emptying drops keys pressed during the wait.
    EmptyKeyBuffer();
}
