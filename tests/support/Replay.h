#pragma once

// Recorded play for the scripted keyboard: the steps of a recording (play/Replay.h) held at the
// scripted devices' retrace waits, one tick a wait.

#include <vector>

#include "play/Replay.h"

class ScriptedDevices;

// Schedules the steps from the first retrace wait on; gives the wait after the last step.
int ScheduleReplay(ScriptedDevices& dev, const std::vector<ReplayStep>& steps);
