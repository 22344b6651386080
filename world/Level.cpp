/*
 * Builds the default level and checks monster positions when a level loads.
 */
#include "world/Level.h"

#include "base/Random.h"

// Fill replaces the per-row offsets Resize gave, so all cells share one random animation offset.
Level::Level() {
    map.Resize(16, 16);
    MapCell cell;
    cell.animationOffset = NextRandom();
    map.Fill(cell);
}

bool Level::MonsterPositionsInRange() const {
    using record_limits::IsCoordinate;
    // One field out of range fails the whole load.
    for (const auto& m : monsters) {
        if (!IsCoordinate(m.cell) || !IsCoordinate(m.pixelPosition) ||
            !IsCoordinate(m.decisionCell) || !IsCoordinate(m.decisionPosition) ||
            !IsCoordinate(m.velocity) || !IsCoordinate(m.resumeVelocity) ||
            !IsCoordinate(m.nextDirection))
            return false;
    }
    return true;
}
