/*
 * Converts a script time from hundredths of a second into animation ticks, after checking that it
 * lies between 10 and 500.
 */
#include "levelscript/operands/AnimationTime.h"

namespace {
constexpr int32_t kAnimationTicksPerSecond = 60;
}  // namespace

IntOutcome EvalAnimationTicks(ScriptRun& run, const Function& time, std::string_view instruction) {
    const IntOutcome t = time.Eval(run);
    if (!t) return t;
    if (t.value < kShortestAnimationTime || t.value > kLongestAnimationTime)
        return run.Fail(instruction, ": Time was out of range ", kShortestAnimationTime, "-",
                        kLongestAnimationTime, " (was ", t.value, ")");
    // Truncates: 250 gives 150 ticks, and 15 gives 900/100 = 9.
    return t.value * kAnimationTicksPerSecond / 100;
}
