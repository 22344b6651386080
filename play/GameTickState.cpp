#include "play/GameTickState.h"

int32_t TimeLimitOverruns = 0;

void CountLogicOverrun() {
    if (!LogicTimeExceeded()) return;
    ScriptErrorMessage = kLogicTimeLimitMessage;
    ++TimeLimitOverruns;
}

void ResetGameTickState() {
    ResetScriptTimeBudget();
    TimeLimitOverruns = 0;
    ScriptErrorMessage.clear();
}
