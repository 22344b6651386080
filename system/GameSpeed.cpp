/*
 * Drives TickCounter from the platform tick timer and restarts the timer at a new rate.
 */
#include "system/GameSpeed.h"

#include <algorithm>

#include "base/Fatal.h"
#include "platform/Devices.h"

void TickHandler() {
    // Relaxed order is enough: only the count matters.
    TickCounter.fetch_add(1, std::memory_order_relaxed);
}

bool StartTickTimer(int32_t ticksPerSecond) {
    return Devices().ticks->Start(TickHandler, ticksPerSecond);
}

void StopTickTimer() {
    Devices().ticks->Stop();
}

void SetGameSpeed(int32_t ticksPerSecond) {
    StopTickTimer();
    // Example: 200 becomes 120 and 10 becomes 30.
    TicksPerSecond = std::clamp(ticksPerSecond, kSlowestGameSpeed, kFastestGameSpeed);
    if (!StartTickTimer(TicksPerSecond)) {
        FatalExit("FATAL PROBLEM: Speed-governing interrupt system failed.", kExitFatalRunTime);
    }
}
