/*
 * Defines the live map and the whole-map edits, each visiting the cells row by row.
 */
#include "world/LevelMap.h"

#include "base/Random.h"

LevelMap LiveMap;

void LevelMap::Resize(int32_t width, int32_t height) {
    // One non-positive side empties the map: Resize(0, 5) gives size (0,0).
    if (width <= 0 || height <= 0) {
        rows_.clear();
        size_ = Point(0, 0);
        return;
    }
    rows_.resize(size_t(height));
    for (auto& row : rows_) {
        MapCell fresh;
        fresh.animationOffset = NextRandom();
        // Existing cells stay; a narrower width drops those past it.
        row.resize(size_t(width), fresh);
    }
    size_ = Point(width, height);
}

void LevelMap::Fill(const MapCell& prototype) {
    ForEachCell([&](MapCell& c) { c = prototype; });
}

void LevelMap::ClearExplored() {
    ForEachCell([](MapCell& c) { c.explored = 0; });
}

void LevelMap::ClearPipeCounters() {
    ForEachCell([](MapCell& c) { c.ClearPipeCounters(); });
}
