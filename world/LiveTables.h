#pragma once

// For the world's own files only: the two look-up tables kept beside the live lists (objects by
// cell, objects and monsters by name bucket) and their raw updates. Everything outside world/
// creates, destroys, moves and renames through world/LiveWorld.h, which keeps them in step.

#include <cstdint>
#include <vector>

#include "base/Geometry.h"
#include "world/Monster.h"
#include "world/NamedList.h"
#include "world/Object.h"

// For every cell of a map, the indices of the objects on it. Cells off the map hold nothing:
// adding or removing there does nothing.
class CellIndex {
  public:
    void Reset(const Point& mapSize);
    void Add(int32_t index, const Point& cell);
    void Remove(int32_t index, const Point& cell);
    const std::vector<int32_t>& At(const Point& cell) const;

  private:
    bool OnMap(const Point& cell) const;
    Point size_;
    std::vector<std::vector<std::vector<int32_t>>> rows_;
};

// The tables of the live lists, kept together so that one call empties them.
struct LiveTables {
    CellIndex objectCellIndex;
    NameBuckets objectNameBuckets;
    NameBuckets monsterNameBuckets;

    // Empty buckets, and a cell index of `mapSize` with nothing on it.
    void Reset(const Point& mapSize);
};

extern LiveTables gLiveTables;

// The table updates; an entry is taken out of a table before its cell or name changes.
void AddObjectToCell(int32_t index, const std::vector<Object>& list);
void RemoveObjectFromCell(int32_t index, const std::vector<Object>& list);
void AddObjectName(int32_t index, const std::vector<Object>& list);
void RemoveObjectName(int32_t index, const std::vector<Object>& list);
void AddMonsterName(int32_t index, const std::vector<Monster>& list);
void RemoveMonsterName(int32_t index, const std::vector<Monster>& list);
