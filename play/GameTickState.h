#pragma once

// What the game tick keeps across ticks about the scripts' time limit: how often this level
// broke it. The budget itself lives with the language (ScriptTimeBudget.h); the message line
// with the display (MessageLine.h).

#include <cstdint>

#include "script/core/ScriptTimeBudget.h"
#include "system/MessageLine.h"

// The overruns a level survives; one more ends it.
inline constexpr int32_t kMaxTimeLimitOverruns = 5;

// Ticks of this level whose logic took too long.
extern int32_t TimeLimitOverruns;

// The end-of-tick check: an exceeded limit replaces the message line and counts one overrun.
void CountLogicOverrun();

// Back to the state before any level ran (tests).
void ResetGameTickState();
