#include "script/core/ScriptTimeBudget.h"

#include "base/Timing.h"

int32_t ScriptStartTick = 0;
uint8_t LogicTimeLimitOn = 0;

bool LogicTimeExceeded() {
    if (!LogicTimeLimitOn) return false;
    const auto elapsed = int32_t(uint32_t(TickCounter.load()) - uint32_t(ScriptStartTick));
    return elapsed > kLogicTimeLimitTicks;
}

void StartScriptTimeBudget() {
    ScriptStartTick = TickCounter.load();
    LogicTimeLimitOn = 1;
}

void ResetScriptTimeBudget() {
    ScriptStartTick = 0;
    LogicTimeLimitOn = 0;
}
