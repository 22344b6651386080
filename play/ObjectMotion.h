#pragma once

// The motion of live objects and monsters, one tick at a time: slides are carried out here,
// flights of thrown objects by ObjectFlight.h and the monsters' steps by MonsterMovement.h.

#include <cstdint>

// Advances the slide of live object `index`, then its flight.
void UpdateObjectMotion(int32_t index);

// One step of live monster `index`: its movement pattern with the Move and Hit scripts.
void RunMonsterMoveScript(int32_t index);
