#pragma once

// How long the scripts of one game tick may run. The tick starts the budget when its logic
// begins (and again after every in-game screen); the interpreter checks it between lines and
// stops a script that has run too long. The language itself knows nothing of ticks beyond this.

#include <cstdint>

#include "base/Timing.h"

// The timer ticks that the logic of one game tick may take.
inline constexpr int32_t kLogicTimeLimitTicks = 300;
inline constexpr const char* kLogicTimeLimitMessage = "Game logic exceeded the allowed time limit";

// The budget's state, one for the whole program.
struct ScriptTimeBudget {
    // TickCounter when the current tick's logic began; set again after every in-game screen.
    int32_t scriptStartTick = 0;
    // Set at the start of every tick: the time limit applies.
    uint8_t logicTimeLimitOn = 0;
    // A budget of interpreter steps on top of the time limit, for runs with no clock (the fuzz
    // harness).
    bool stepBudgetOn = false;
    int64_t stepsLeft = 0;
};

extern ScriptTimeBudget gScriptBudget;

// True when the limit applies and more than kLogicTimeLimitTicks timer ticks have passed since
// scriptStartTick (a signed 32-bit difference, so a counter that wraps still measures right).
// Inline: the interpreter asks before every line. A step budget (below) counts that line.
inline bool LogicTimeExceeded() {
    ScriptTimeBudget& b = gScriptBudget;
    if (b.stepBudgetOn && b.stepsLeft-- <= 0) return true;
    if (!b.logicTimeLimitOn) return false;
    const auto elapsed = int32_t(uint32_t(TickCounter.load()) - uint32_t(b.scriptStartTick));
    return elapsed > kLogicTimeLimitTicks;
}

// Starts the budget of a tick at the current timer count, with the limit on.
void StartScriptTimeBudget();

// No budget running (tests, and before any level); also ends a step budget. Every member
// back to its start value.
void ResetScriptTimeBudget();

// LogicTimeExceeded answers true once it has been asked `steps` more times (once a line, or once
// for a run of lines that do nothing). 0 ends the step budget.
void SetScriptStepBudget(int64_t steps);
