#include "play/GameTickState.h"

GameTickState gTick;

void GameTickState::StartLevel() {
    playerMoveKeyState = 0;
    levelTickCount = 0;
    controlsReversedFlag = 0;
    levelCompleted = 0;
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
    ++gTick.timeLimitOverruns;
}

void ResetGameTickGlobals() {
    gTick.Reset();
    ResetScriptTimeBudget();
    ScriptErrorMessage.clear();
}
