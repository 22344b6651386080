#include "play/GameTick.h"

#include "audio/SoundEffects.h"
#include "base/Random.h"
#include "base/Timing.h"
#include "platform/Devices.h"
#include "platform/GameKeys.h"
#include "play/ActionQueue.h"
#include "play/ObjectMotion.h"
#include "play/PlayControls.h"
#include "play/PlayScripts.h"
#include "world/Adventure.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
constexpr int32_t kMonsterDyingTicks = 16;
constexpr int32_t kContactInset = 4;

// True while the game stands still: the tick does nothing but the pause key and the time limit.
// F8 pauses at its press (that tick still runs) and resumes at its next press.
bool HandlePause() {
    const bool f8 = Devices().keyboard->IsDown(Scancode(GameKey::F8));
    const bool wasPaused = gTick.paused != 0;
    if (gTick.pauseKeyHeld) {
        if (!f8) gTick.pauseKeyHeld = 0;
    } else if (f8) {
        gTick.paused = wasPaused ? 0 : 1;
        gTick.pauseKeyHeld = 1;
    }
    return wasPaused;
}

void DieWithoutLives() {
    ThePlayer.dying = 1;
    ThePlayer.lives = 0;
    gTick.keyRepeatDelay = kKeyRepeatTicks;
    PlaySoundNow(kSoundSquish);
}

// Plays the queue; true when it is empty afterwards and the world may move.
bool PlayActions() {
    Keyboard& keyboard = *Devices().keyboard;
    while (!ActionQueue.empty()) {
        bool finished = AdvanceFrontAction();
        keyboard.Poll();
        if (keyboard.IsDown(Scancode(GameKey::Escape))) {
            ClearActionQueue();
            DieWithoutLives();
            finished = true;
        }
        if (!finished) break;
    }
    return ActionQueue.empty();
}

void CountDeathTick() {
    if (ThePlayer.deathTicks == 1) {
        if (ThePlayer.fireDeath) PlaySoundNow(kSoundBoom);
        PlaySoundNow(kSoundDie);
    }
    ++ThePlayer.deathTicks;
}

void RunClockScripts() {
    const int64_t n = int64_t(LiveObjects.size());
    const int64_t slice = gTick.levelTickCount % kClockSlices;
    const int64_t end = n * (slice + 1) / kClockSlices;
    for (int64_t i = n * slice / kClockSlices; i < end && size_t(i) < LiveObjects.size(); ++i) {
        const Object& o = LiveObjects[size_t(i)];
        if (!o.Type().usesScripts) continue;
        RunPlayScript(o.clockScript, ObjectContext(int32_t(i)),
                      ScriptPlace::Named(o.name, "Clock"));
    }
}

void CutTooManyMonsters() {
    if (LiveMonsters.size() <= kMaxMonsters) return;
    ScriptErrorMessage = kTooManyMonsters;
    CutLiveMonsters(kMaxMonsters);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.Left() <= b.Right() && b.Left() <= a.Right() && a.Top() <= b.Bottom() &&
           b.Top() <= a.Bottom();
}

void MoveMonsters() {
    for (size_t i = 0; i < LiveMonsters.size(); ++i) {
        if (!LiveMonsters[i].visible) {
            // A monster hidden while dying still finishes dying.
            Monster& hidden = LiveMonsters[i];
            if (hidden.dyingTicks > 0 && ++hidden.dyingTicks >= kMonsterDyingTicks)
                QueueMonsterDestruction(int32_t(i));
            continue;
        }
        RunMonsterMoveScript(int32_t(i));
        if (i >= LiveMonsters.size()) break;
        const Monster& m = LiveMonsters[i];
        if (m.dyingTicks > 0) {
            if (m.dyingTicks >= kMonsterDyingTicks) QueueMonsterDestruction(int32_t(i));
            continue;
        }
        // Where the player is now: a Move or Hit script may have moved it.
        const Rect player = ThePlayer.BoundingRect().Inset(kContactInset, kContactInset);
        const Rect square = Rect(m.pixelPosition, Point(kCellPixels, kCellPixels));
        if (Overlap(player, square.Inset(kContactInset, kContactInset))) {
            PlaySoundNow(kSoundDie);
            ThePlayer.dying = 1;
        }
    }
}

void MoveWorld() {
    for (size_t i = 0; i < LiveObjects.size(); ++i) {
        if (LiveObjects[i].InMotion()) UpdateObjectMotion(int32_t(i));
    }
    RunClockScripts();
    CutTooManyMonsters();
    MoveMonsters();
    if (ThePlayer.autocontrols) gTick.controlsReversedFlag = 0;
    if (ThePlayer.inPipe) {
        ThePlayer.PipeStep();
        ThePlayer.standing = 1;
    } else if (ThePlayer.standing || ThePlayer.velocity == Point(0, 0)) {
        Steer();
    }
    if (gTick.keyRepeatDelay == 0) HandleKeyCommands();
}
}  // namespace

void GameTick() {
    const DeviceSet& devices = Devices();
    devices.joystick->Poll();
    devices.keyboard->Poll();
    StartScriptTimeBudget();
    gTick.mapShownThisTick = 0;
    gTick.monstersToDestroy.clear();
    gTick.objectsToDestroy.clear();

    if (!HandlePause()) {
        if (PlayActions()) {
            if (ThePlayer.dying)
                CountDeathTick();
            else
                MoveWorld();
            ThePlayer.Update();
            ++gTick.levelTickCount;
        }
        if (gTick.keyRepeatDelay > 0) --gTick.keyRepeatDelay;
        DestroyQueuedMonsters();
        DestroyQueuedObjects();
        CurrentPlayScreens().AdvanceAnimation();
    }
    CountLogicOverrun();
    if (TickCounter.load() > kMaxPendingTicks) TickCounter.store(1);
}

const Level& PlayedLevel() {
    // Made without taking numbers from the game's random sequence, so that what a level draws
    // never depends on whether this empty one was made before it in the same run.
    static const Level none = [] {
        const uint32_t state = RandomState();
        Level empty;
        SeedRandom(state);
        return empty;
    }();
    if (CurrentLevelIndex < 0 || CurrentLevelIndex >= kLevelsPerAdventure) return none;
    const auto& level = CurrentLevels[size_t(CurrentLevelIndex)];
    return level ? *level : none;
}
