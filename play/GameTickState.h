#pragma once

// What the game tick keeps from one tick to the next, in one place: the level's tick count and
// completion, the steering, the pause and the key latches, the destruction queued during a tick
// and how often this game broke the scripts' time limit. Some of it lasts a level, some a life,
// some the whole game; the starts below say which. The time budget itself lives with the
// language (ScriptTimeBudget.h); the message line with the display (MessageLine.h).

#include <cstdint>
#include <vector>

#include "script/core/ScriptTimeBudget.h"
#include "system/MessageLine.h"

// The overruns a level survives; one more ends it.
inline constexpr int32_t kMaxTimeLimitOverruns = 5;

struct GameTickState {
    int32_t levelTickCount = 0;  // ticks in which the player was updated, since level start
    uint8_t levelCompleted = 0;  // the player escaped
    int32_t keyRepeatDelay = 0;  // ticks before the next key command is taken
    uint8_t paused = 0;
    uint8_t pauseKeyHeld = 0;        // F8 latch: a held key toggles the pause once
    int32_t playerMoveKeyState = 0;  // 0 no direction held, 1 moving horizontally, 2 vertically
    int32_t controlsReversedFlag = 0;
    uint8_t mapShownThisTick = 0;
    uint8_t screenKeysHeld =
        0;  // F1, F2, M latches (bits 1, 2, 4): a held key opens its screen once
    int32_t timeLimitOverruns = 0;           // ticks of this game whose logic took too long
    std::vector<int32_t> objectsToDestroy;   // live-object indices, removed at tick end
    std::vector<int32_t> monstersToDestroy;  // live-monster indices, removed at tick end
    std::vector<int32_t> destroying;         // the tick end's work list: the valid queued indices

    // A level starts: steering, reversed controls, tick count, completion; room in the
    // destruction lists for every index the live lists can reach.
    void StartLevel();
    // Another life on the same level: the controls are the right way round again.
    void StartLife();
    // A game starts: the key repeat, the pause and its latch, the screen-key latches, the overruns.
    void StartGame();
    // Every member back to its start value.
    void Reset();

    bool operator==(const GameTickState&) const = default;
};

extern GameTickState gTick;

// The end-of-tick check: an exceeded limit replaces the message line and counts one overrun.
void CountLogicOverrun();

// The tick, the scripts' time budget and the message line back to the state before any game ran
// (tests, benchmarks, the fuzz harness).
void ResetGameTickGlobals();
