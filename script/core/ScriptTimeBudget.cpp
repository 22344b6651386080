#include "script/core/ScriptTimeBudget.h"

#include "base/Timing.h"

int32_t ScriptStartTick = 0;
uint8_t LogicTimeLimitOn = 0;

void StartScriptTimeBudget() {
    ScriptStartTick = TickCounter.load();
    LogicTimeLimitOn = 1;
}

void ResetScriptTimeBudget() {
    ScriptStartTick = 0;
    LogicTimeLimitOn = 0;
}
