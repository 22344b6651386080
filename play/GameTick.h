#pragma once

// One step of play, run once per pending timer tick: input, pause, the action queue, and while
// no action plays the world (objects, Clock scripts, monsters, steering, key commands) and the
// player's update; then the destruction queued during the tick, the tile animation, the logic
// time limit and the cut of a backlog.

#include <cstdint>

#include "play/GameTickState.h"
#include "play/PlayScreens.h"

inline constexpr int32_t kKeyRepeatTicks = 20;
inline constexpr int32_t kClockSlices = 6;
inline constexpr int32_t kMaxPendingTicks = 6;
inline constexpr const char* kTooManyMonsters = "Too many monsters.";

void GameTick();

class Level;
// The level being played (CurrentLevels[CurrentLevelIndex]); a default level when none is.
const Level& PlayedLevel();

// Queues live monster `index` for removal at the end of the tick, once.
void QueueMonsterDestruction(int32_t index);
void QueueObjectDestruction(int32_t index);
// The end-of-tick destruction of the queued monsters, then objects.
void DestroyQueuedMonsters();
void DestroyQueuedObjects();
