#pragma once

// The game's clock. The 60 Hz timer callback only raises TickCounter (from the library's
// timer thread, hence atomic); every loop runs one update per pending tick.

#include <atomic>
#include <cstdint>

extern std::atomic<int32_t> TickCounter;
// The current tick rate: 60 normally, 30-120 while a script has changed the game speed.
extern int32_t TicksPerSecond;
