#pragma once

// The flight of a thrown object, one tick at a time: it flies along one axis by its speed
// until the end of its distance, the edge of the map, or what its stop flags make it strike
// (a floor or surface that blocks monsters, an object in play, a shown monster). It then
// lands on its resting cell, records what it struck and runs its ThrowHit script.

#include <cstdint>

// Advances live object `index` when it is in flight; nothing otherwise.
void UpdateObjectFlight(int32_t index);
