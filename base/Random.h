#pragma once

// The game's one pseudo-random generator, shared by the script language (Rnd) and the game's
// own effects. It yields 0 to 32767, the 15-bit range scripts are written for. Start-up seeds
// it from the clock; tests seed it with a fixed number to get a known sequence.

#include <cstdint>

inline constexpr int32_t kRandomMax = 32767;

// The next number, 0 to kRandomMax.
int32_t NextRandom();

void SeedRandom(uint32_t seed);
// Where the sequence stands: seeding with it goes on from here.
uint32_t RandomState();

// Seeds from the wall clock; called once at start-up.
void SeedRandomFromClock();
