#pragma once

// Where scripts name a cell of the running level's map: the on-map test every instruction
// makes, with the message each one gives for a cell off the map, and the arithmetic on script
// numbers that must not overflow (a cell plus a step, a counter plus an amount): it wraps at
// 32 bits as the stored numbers do.

#include <cstdint>

#include "base/Geometry.h"
#include "script/core/ScriptRun.h"
#include "script/numeric/ArithmeticOperators.h"

// A cell moved by a step, wrapping like the numbers (WrappingAdd, WrappingMul) of scripts.
inline Point WrappingAdd(const Point& a, const Point& b) {
    return Point(WrappingAdd(a.x, b.x), WrappingAdd(a.y, b.y));
}

// The instructions that refuse a cell off the map, each with its own message.
enum class OffMapMessage {
    CallTile,  // "Call Tile: Location not on map (x,y)"
    Teleport,  // "Teleport: Destination must be on map (was x,y)"
    Drop,      // "Drop: Cannot drop outside of map (tile x,y)"
};

// True when the 0-based cell lies on the running level's map.
bool CellOnLiveMap(const Point& cell);
// The failure for a 0-based cell off the map, naming it 1-based as scripts do.
ScriptFailure FailOffMap(ScriptRun& run, OffMapMessage which, const Point& cell);
// Both at once: true when on the map, else the failure.
bool RequireOnLiveMap(ScriptRun& run, OffMapMessage which, const Point& cell);
