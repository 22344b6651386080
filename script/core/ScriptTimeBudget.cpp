/*
 * Defines the program-wide budget and the calls that arm the step budget, stamp a tick's start, or
 * clear every member back to its default.
 */
#include "script/core/ScriptTimeBudget.h"

#include "base/Timing.h"

ScriptTimeBudget gScriptBudget;

void SetScriptStepBudget(int64_t steps) {
    gScriptBudget.stepsLeft = steps;
    // A zero or negative count turns the step budget off.
    gScriptBudget.stepBudgetOn = steps > 0;
}

void StartScriptTimeBudget() {
    gScriptBudget.scriptStartTick = TickCounter.load();
    gScriptBudget.logicTimeLimitOn = 1;
}

void ResetScriptTimeBudget() {
    gScriptBudget = ScriptTimeBudget();
}
