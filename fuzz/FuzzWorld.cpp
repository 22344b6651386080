#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "audio/SoundEffects.h"
#include "base/Timing.h"
#include "fuzz/FuzzTargets.h"
#include "platform/scripted/ScriptedDevices.h"
#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "script/core/Script.h"
#include "script/core/ScriptTimeBudget.h"
#include "settings/Profile.h"
#include "system/DisplayModes.h"
#include "system/GameSpeed.h"
#include "world/Adventure.h"
#include "world/LiveObjects.h"
#include "world/Player.h"
#include "world/TypeTables.h"

namespace {

// Sounds go nowhere: the harness has no sound card.
class SilentSounds : public SoundOutput {
  public:
    void Play(int32_t, int32_t, int32_t, int32_t) override {}
};
SilentSounds silence;

// The timer, keys, mouse, joystick, display and sound of the harness: the headless library has
// none, so a script that sets the game speed or shows a screen runs as in play. Made anew for
// every level start, so nothing one input leaves there (a key, a tick count) reaches the next.
std::unique_ptr<ScriptedDevices> twins;

void FreshTwins() {
    twins.reset();  // gives back the devices it replaced before the next one takes them
    twins = std::make_unique<ScriptedDevices>();
}

// The shipped adventure, kept for every run (scripts may change the live copy only).
bool worldReady = false;

}  // namespace

std::string ShippedAdventurePath() {
    return FuzzGameFolder() + "/" + kAdventureFolder + "/" + kDefaultAdventure +
           kAdventureExtension;
}

std::string FuzzGameFolder() {
    const char* home = std::getenv("KORVASTE_HOME");
    return home != nullptr && home[0] != '\0' ? home : KORVASTE_FUZZ_GAME_DIR;
}

void PrepareFuzzWorld() {
    if (worldReady) return;
    worldReady = true;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(16);
    UseSounds(&silence);
    FreshTwins();
    InitTypeTables();
    ReserveLiveLists();
    NewAdventure();
    // A missing game folder leaves the default levels, which have no player start: the script
    // targets then run with the empty live state, still a valid (if smaller) world.
    (void)LoadAdventure(ShippedAdventurePath());
}

void ReleaseFuzzWorld() {
    ClearLiveState();
    FreeAdventure();
    UseSounds(nullptr);
    twins.reset();
    worldReady = false;
}

void RestartFuzzLevel() {
    PrepareFuzzWorld();
    FreshTwins();
    SetGameSpeed(kNormalGameSpeed);
    ClearActionQueue();
    ResetGameTickGlobals();
    ResetScriptTimeBudget();
    ThePlayer = Player();
    CurrentProfile = Profile();
    CurrentLevelIndex = 0;
    CallNestingDepth = 0;
    TickCounter = 0;
    gDisplayModes.inGame = true;
    if (!StartLevel(0, Point(48, 48))) ClearLiveState();
}
