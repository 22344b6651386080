#include "script/core/ScriptTimeBudget.h"

#include "base/Timing.h"

int32_t ScriptStartTick = 0;
uint8_t LogicTimeLimitOn = 0;
bool script_steps::budgetOn = false;
int64_t script_steps::left = 0;

void SetScriptStepBudget(int64_t steps) {
    script_steps::left = steps;
    script_steps::budgetOn = steps > 0;
}

void StartScriptTimeBudget() {
    ScriptStartTick = TickCounter.load();
    LogicTimeLimitOn = 1;
}

void ResetScriptTimeBudget() {
    ScriptStartTick = 0;
    LogicTimeLimitOn = 0;
    SetScriptStepBudget(0);
}
