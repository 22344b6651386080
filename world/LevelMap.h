#pragma once

// The map of a level: a rectangle of cells, each with a floor and a surface type, the Enter and
// Exit scripts the player update runs, the explored mark of the map screen and the counters of
// pipe travel. Stored as "LMap" (width, height, then the "Bloc" cells row by row).

#include <cstdint>
#include <vector>

#include "base/Geometry.h"
#include "base/records/RecordFields.h"
#include "base/records/Storable.h"
#include "script/core/Script.h"
#include "world/TypeTables.h"

class MapCell : public FieldRecord<MapCell> {
  public:
    static constexpr uint32_t kTag = MakeTag("Bloc");
    static constexpr int16_t kVersion = 0;
    static constexpr uint8_t kDefaultFloor = 2;  // "Grid"

    template <class F>
    void Fields(F& f) {
        f.U8(floor).Require(IsFloorType(floor)).U8(surface).Require(IsSurfaceType(surface));
        f.Member(enterScript).Member(exitScript).U8(explored).I32(animationOffset);
    }

    // Not stored: counted by the player update while travelling inside pipes.
    void ClearPipeCounters() {
        pipePassesUp = pipePassesDown = pipePassesRight = pipePassesLeft = 0;
    }

    uint8_t floor = kDefaultFloor;
    uint8_t surface = 0;
    int32_t animationOffset = 0;
    Script enterScript;
    Script exitScript;
    uint8_t explored = 0;
    uint8_t pipePassesUp = 0;
    uint8_t pipePassesDown = 0;
    uint8_t pipePassesRight = 0;
    uint8_t pipePassesLeft = 0;
};

class LevelMap : public FieldRecord<LevelMap> {
  public:
    static constexpr uint32_t kTag = MakeTag("LMap");
    static constexpr int16_t kVersion = 0;
    // The most cells a stored map may have: the memory of one stored list.
    static constexpr uint64_t kMaxCells = record_limits::kMaxListBytes / sizeof(MapCell);

    // Cells inside both sizes keep their contents; new cells are default cells sharing one
    // random animation offset per row. A width or height of 0 empties the map.
    void Resize(int32_t width, int32_t height);
    void Resize(const Point& newSize) { Resize(newSize.x, newSize.y); }
    void Fill(const MapCell& prototype);
    void ClearExplored();
    void ClearPipeCounters();

    Point Size() const { return size_; }
    // (0,0)-(width - 1, height - 1): the test whether a cell lies on the map.
    Rect Bounds() const { return Rect(0, 0, size_.x - 1, size_.y - 1); }
    bool Contains(const Point& cell) const { return Bounds().Contains(cell); }

    // The cell at column x, row y; callers test the cell against Bounds first.
    MapCell& At(const Point& cell) { return rows_[size_t(cell.y)][size_t(cell.x)]; }
    const MapCell& At(const Point& cell) const { return rows_[size_t(cell.y)][size_t(cell.x)]; }
    MapCell& At(int32_t x, int32_t y) { return At(Point(x, y)); }
    const MapCell& At(int32_t x, int32_t y) const { return At(Point(x, y)); }

    template <class F>
    void Fields(F& f) {
        Point stored = size_;
        f.I32(stored.x).I32(stored.y);
        if constexpr (F::kLoading) {
            const uint64_t cells = uint64_t(uint32_t(stored.x)) * uint64_t(uint32_t(stored.y));
            f.Require(stored.x >= 0 && stored.y >= 0 && StreamCanHold(f.Stream(), cells, 6));
            f.Limit(cells <= kMaxCells, "more than " + std::to_string(kMaxCells) + " map cells");
            if (!f.Ok() || !ChargeLoadMemory(f.Stream(), cells * sizeof(MapCell))) {
                f.Require(false);
                return;
            }
            Resize(stored);
        }
        ForEachCell([&](MapCell& cell) { f.Member(cell); });
    }

  private:
    template <class Fn>
    void ForEachCell(Fn fn) {
        for (auto& row : rows_)
            for (auto& cell : row) fn(cell);
    }

    Point size_;
    std::vector<std::vector<MapCell>> rows_;
};

// The map of the level being played.
extern LevelMap LiveMap;
