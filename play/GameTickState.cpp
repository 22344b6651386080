/*
 * Holds the one GameTickState that the tick shares with the level, life and game starts, which
 * clear only their own members, and counts the ticks whose logic broke the scripts' time limit.
 */
#include "play/GameTickState.h"

#include <algorithm>

#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"

GameTickState gTick;

void GameTickState::StartLevel() {
    playerMoveKeyState = 0;
    levelTickCount = 0;
    controlsReversedFlag = 0;
    levelCompleted = 0;
    // QueueOnce keeps each index once, so this room covers any tick's queue and play never grows
    // these lists.
    objectsToDestroy.reserve(kObjectCapacity);
    monstersToDestroy.reserve(kMonsterCapacity);
    destroying.reserve(std::max(kObjectCapacity, kMonsterCapacity));
}

void GameTickState::StartLife() {
    controlsReversedFlag = 0;
}

void GameTickState::StartGame() {
    keyRepeatDelay = 0;
    paused = pauseKeyHeld = 0;
    screenKeysHeld = 0;
    timeLimitOverruns = 0;
}

void GameTickState::Reset() {
    *this = GameTickState();
}

void CountLogicOverrun() {
    if (!LogicTimeExceeded()) return;
    ScriptErrorMessage = kLogicTimeLimitMessage;
    // The count lasts the game; StartGame alone zeroes it.
    ++gTick.timeLimitOverruns;
}

void ResetGameTickGlobals() {
    gTick.Reset();
    ResetScriptTimeBudget();
    ScriptErrorMessage.clear();
}
