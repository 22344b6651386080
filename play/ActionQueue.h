#pragma once

// The queue of actions, played front first by the game tick. While it is not empty nothing
// else of the game moves. A finished action is removed at once and the next one starts in the
// same tick.

#include <cstddef>
#include <cstdint>

#include "audio/SoundEffects.h"
#include "play/ActionList.h"
#include "world/Action.h"

// The room the queue is given at level start: more than a tick's scripts queue in play, so a
// steady game asks for no memory.
inline constexpr size_t kActionQueueRoom = 256;

extern ActionList<Action> ActionQueue;
// The front action's tick count; -1 while the front action has not started.
extern int32_t ActionProgress;

// Advances the front action by one tick; a finished action is removed (ActionProgress back to
// -1) and true returned. The queue must not be empty.
bool AdvanceFrontAction();

// Objects destroyed at the end of a tick: slides and wipes of object `index` are dropped, those
// of higher objects follow the live list down by one.
void ForgetObjectInQueue(int32_t index);

// Appends a sound action: centred, volume 0-255 before the profile's volume.
void QueueSound(int32_t sample, int32_t volume, int32_t frequency = kRecordedFrequency);

// Empties the queue (Esc while actions play; tests).
void ClearActionQueue();
