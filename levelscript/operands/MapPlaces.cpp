/*
 * Tests whether a 0-based cell lies on the live map and builds the off-map failure for each
 * instruction. The cell is reported 1-based, with the message text chosen by the enum value.
 */
#include "levelscript/operands/MapPlaces.h"

#include <string_view>

#include "world/LevelMap.h"

namespace {
struct OffMapText {
    std::string_view before;
    std::string_view after;
};
// The rows follow the order of `OffMapMessage`, which indexes them.
constexpr OffMapText kOffMapTexts[] = {
    {"Call Tile: Location not on map (", ")"},
    {"Teleport: Destination must be on map (was ", ")"},
    {"Drop: Cannot drop outside of map (tile ", ")"},
};
}  // namespace

bool CellOnLiveMap(const Point& cell) {
    return LiveMap.Bounds().Contains(cell);
}

ScriptFailure FailOffMap(ScriptRun& run, OffMapMessage which, const Point& cell) {
    const OffMapText& text = kOffMapTexts[size_t(which)];
    // Adding 1 with wrap-around turns cell (0,4) into "1,5".
    return run.Fail(text.before, WrappingAdd(cell.x, 1), ",", WrappingAdd(cell.y, 1), text.after);
}

bool RequireOnLiveMap(ScriptRun& run, OffMapMessage which, const Point& cell) {
    // The failure is built only when the cell is off the map.
    return CellOnLiveMap(cell) || FailOffMap(run, which, cell);
}
