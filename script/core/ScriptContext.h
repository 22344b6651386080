#pragma once

// What a running script belongs to. A runner builds one on its stack with the defaults and
// sets the field naming the script's owner (none for the level's global scripts).

#include <cstdint>

#include "base/Geometry.h"

struct ScriptContext {
    int32_t objectIndex = -1;   // index in the live object list, -1 when none
    Point tile{-1, -1};         // 0-based cell of a running Enter or Exit script
    int32_t monsterIndex = -1;  // index in the live monster list, -1 when none
    uint8_t global = 0;         // 1 for the level's four global scripts
    uint8_t called = 0;         // 1 when another script started this one
};
