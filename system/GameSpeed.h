#pragma once

// The tick timer: it calls TickHandler TicksPerSecond times a second.

#include <cstdint>

#include "base/Timing.h"

inline constexpr int32_t kNormalGameSpeed = 60;
inline constexpr int32_t kSlowestGameSpeed = 30;
inline constexpr int32_t kFastestGameSpeed = 120;

// The timer callback: raises TickCounter, nothing else.
void TickHandler();

// Starts the timer at n ticks a second; false when no timer is available.
bool StartTickTimer(int32_t ticksPerSecond);
void StopTickTimer();

// Restarts the timer at n ticks a second (kept within 30-120) and sets TicksPerSecond. A timer
// that can't be restarted is fatal (exit code 20).
void SetGameSpeed(int32_t ticksPerSecond);
