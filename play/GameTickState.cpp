#include "play/GameTickState.h"

#include "base/Timing.h"

int32_t ScriptStartTick = 0;
uint8_t LogicTimeLimitOn = 0;
int32_t TimeLimitOverruns = 0;
std::string ScriptErrorMessage;

bool LogicTimeExceeded() {
    if (!LogicTimeLimitOn) return false;
    const auto elapsed = int32_t(uint32_t(TickCounter.load()) - uint32_t(ScriptStartTick));
    return elapsed > kLogicTimeLimitTicks;
}

void CountLogicOverrun() {
    if (!LogicTimeExceeded()) return;
    ScriptErrorMessage = kLogicTimeLimitMessage;
    ++TimeLimitOverruns;
}

void ResetGameTickState() {
    ScriptStartTick = 0;
    LogicTimeLimitOn = 0;
    TimeLimitOverruns = 0;
    ScriptErrorMessage.clear();
}
