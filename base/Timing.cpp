/*
 * Defines the shared tick counter, starting at zero, and the 60 Hz default rate.
 */
#include "base/Timing.h"

std::atomic<int32_t> TickCounter{0};
int32_t TicksPerSecond = 60;
