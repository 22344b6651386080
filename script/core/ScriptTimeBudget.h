#pragma once

// How long the scripts of one game tick may run. The tick starts the budget when its logic
// begins (and again after every in-game screen); the interpreter checks it between lines and
// stops a script that has run too long. The language itself knows nothing of ticks beyond this.

#include <cstdint>

#include "base/Timing.h"

// The timer ticks that the logic of one game tick may take.
inline constexpr int32_t kLogicTimeLimitTicks = 300;
inline constexpr const char* kLogicTimeLimitMessage = "Game logic exceeded the allowed time limit";

// A budget of interpreter steps on top of the time limit, for runs with no clock (the fuzz
// harness).
namespace script_steps {
extern bool budgetOn;
extern int64_t left;
}  // namespace script_steps

// TickCounter when the current tick's logic began; set again after every in-game screen.
extern int32_t ScriptStartTick;
// Set at the start of every tick: the time limit applies.
extern uint8_t LogicTimeLimitOn;

// True when the limit applies and more than kLogicTimeLimitTicks timer ticks have passed since
// ScriptStartTick (a signed 32-bit difference, so a counter that wraps still measures right).
// Inline: the interpreter asks before every line. A step budget (below) counts that line.
inline bool LogicTimeExceeded() {
    if (script_steps::budgetOn && script_steps::left-- <= 0) return true;
    if (!LogicTimeLimitOn) return false;
    const auto elapsed = int32_t(uint32_t(TickCounter.load()) - uint32_t(ScriptStartTick));
    return elapsed > kLogicTimeLimitTicks;
}

// Starts the budget of a tick at the current timer count, with the limit on.
void StartScriptTimeBudget();

// No budget running (tests, and before any level); also ends a step budget.
void ResetScriptTimeBudget();

// LogicTimeExceeded answers true once it has been asked `steps` more times (once a line, or once
// for a run of lines that do nothing). 0 ends the step budget.
void SetScriptStepBudget(int64_t steps);
