/*
 * Lays the steps end to end on the retrace waits; a step with a zero key leaves a gap of its
 * ticks.
 */
#include "support/Replay.h"

#include "platform/scripted/ScriptedDevices.h"

int ScheduleReplay(ScriptedDevices& dev, const std::vector<ReplayStep>& steps) {
    int wait = 1;
    for (const ReplayStep& step : steps) {
        if (step.key != 0) dev.Hold(step.key, wait, wait + step.ticks);
        wait += step.ticks;
    }
    return wait;
}
