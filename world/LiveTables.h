#pragma once

// For the world's own files only: the two look-up tables kept beside the live lists (objects by
// cell, objects and monsters by name bucket) and their raw updates. Everything outside world/
// creates, destroys, moves and renames through world/LiveWorld.h, which keeps them in step.

#include <cstdint>
#include <vector>

#include "base/Geometry.h"
#include "world/LinkedBuckets.h"
#include "world/Monster.h"
#include "world/NamedList.h"
#include "world/Object.h"

// For every cell of a map, the indices of the objects on it, in the order they came there.
// Cells off the map hold nothing: adding or removing there does nothing. Each object is on one
// cell at a time; the cells' lists are linked through one entry an object, so a move allocates
// nothing once the entries reach the number of objects.
class CellIndex {
  public:
    // The objects on one cell, first come first.
    using Objects = LinkedBuckets::Chain;

    void Reset(const Point& mapSize);
    void Add(int32_t index, const Point& cell);
    void Remove(int32_t index, const Point& cell);
    Objects At(const Point& cell) const;

  private:
    bool OnMap(const Point& cell) const;
    size_t CellNumber(const Point& cell) const {
        return size_t(cell.y) * size_t(size_.x) + size_t(cell.x);
    }
    Point size_;
    LinkedBuckets cells_;
};

// The tables of the live lists, kept together so that one call empties them.
struct LiveTables {
    CellIndex objectCellIndex;
    NameBuckets objectNameBuckets;
    NameBuckets monsterNameBuckets;

    // Empty buckets with an entry for every index the live lists can reach, and a cell index of
    // `mapSize` with nothing on it.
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
