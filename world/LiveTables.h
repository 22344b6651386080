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

// For every cell of a map, the indices of the objects on it, in the order they came there.
// Cells off the map hold nothing: adding or removing there does nothing. Each object is on one
// cell at a time; the cells' lists are linked through one entry an object, so a move allocates
// nothing once the entries reach the number of objects.
class CellIndex {
  public:
    // The objects on one cell, first come first.
    class Objects {
      public:
        class Iterator {
          public:
            Iterator(const CellIndex* index, int32_t at) : index_(index), at_(at) {}
            int32_t operator*() const { return at_; }
            Iterator& operator++() {
                at_ = index_->links_[size_t(at_)].next;
                return *this;
            }
            bool operator!=(const Iterator& o) const { return at_ != o.at_; }

          private:
            const CellIndex* index_;
            int32_t at_;
        };
        Objects(const CellIndex* index, int32_t first) : index_(index), first_(first) {}
        Iterator begin() const { return {index_, first_}; }
        Iterator end() const { return {index_, kNone}; }

      private:
        const CellIndex* index_;
        int32_t first_;
    };

    void Reset(const Point& mapSize);
    void Add(int32_t index, const Point& cell);
    void Remove(int32_t index, const Point& cell);
    Objects At(const Point& cell) const;

  private:
    static constexpr int32_t kNone = -1;
    struct Ends {
        int32_t first = kNone;
        int32_t last = kNone;
    };
    struct Link {
        int32_t previous = kNone;
        int32_t next = kNone;
        int32_t cell = kNone;  // the cell's number while the object is on one
    };
    bool OnMap(const Point& cell) const;
    size_t CellNumber(const Point& cell) const {
        return size_t(cell.y) * size_t(size_.x) + size_t(cell.x);
    }
    Point size_;
    std::vector<Ends> cells_;
    std::vector<Link> links_;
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
