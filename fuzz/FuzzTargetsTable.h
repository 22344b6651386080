#pragma once

// How the target files add their rows to the table of fuzz targets.

#include <vector>

#include "fuzz/FuzzTargets.h"

void AddRecordTargets(std::vector<FuzzTarget>& targets);
void AddScriptTargets(std::vector<FuzzTarget>& targets);
