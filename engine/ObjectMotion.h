#pragma once

// The motion of live objects and monsters, one tick at a time. Slides are carried out here;
// flights of thrown objects and the monsters' own movement are not made yet: a thrown object
// stays where it is and a monster stands (both still run nothing).

#include <cstdint>

// Advances the slide of live object `index` (and its flight, once throws move).
void UpdateObjectMotion(int32_t index);

// One step of live monster `index`: its movement pattern with the Move and Hit scripts.
void RunMonsterMoveScript(int32_t index);
