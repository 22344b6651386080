#pragma once

// One step of play, run once per pending timer tick: input, pause, the action queue, and while
// no action plays the world (objects, Clock scripts, monsters, steering, key commands) and the
// player's update; then the destruction queued during the tick, the tile animation, the logic
// time limit and the cut of a backlog.

#include <cstdint>
#include <vector>

#include "play/GameTickState.h"
#include "play/PlayScreens.h"

inline constexpr int32_t kKeyRepeatTicks = 20;
inline constexpr int32_t kClockSlices = 6;
inline constexpr int32_t kMaxPendingTicks = 6;
inline constexpr const char* kTooManyMonsters = "Too many monsters.";

extern int32_t LevelTickCount;  // ticks in which the player was updated, since level start
extern uint8_t LevelCompleted;  // the player escaped
extern int32_t KeyRepeatDelay;  // ticks before the next key command is taken
extern uint8_t Paused;
extern uint8_t PauseKeyHeld;        // F8 latch: a held key toggles the pause once
extern int32_t PlayerMoveKeyState;  // 0 no direction held, 1 moving horizontally, 2 vertically
extern int32_t ControlsReversedFlag;
extern uint8_t MapShownThisTick;
extern uint8_t
    ScreenKeysHeld;  // F1, F2, M latches (bits 1, 2, 4): a held key opens its screen once
extern std::vector<int32_t> ObjectsToDestroy;   // live-object indices, removed at tick end
extern std::vector<int32_t> MonstersToDestroy;  // live-monster indices, removed at tick end

void GameTick();

class Level;
// The level being played (CurrentLevels[CurrentLevelIndex]); a default level when none is.
const Level& PlayedLevel();

// The state a level starts with: steering, reversed controls, tick count, completion.
void ResetLevelTickState();
// Every global of the tick back to its start value (RunGame entry; tests).
void ResetGameTickGlobals();

// Queues live monster `index` for removal at the end of the tick, once.
void QueueMonsterDestruction(int32_t index);
void QueueObjectDestruction(int32_t index);
// The end-of-tick destruction of the queued monsters, then objects.
void DestroyQueuedMonsters();
void DestroyQueuedObjects();
