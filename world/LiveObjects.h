#pragma once

// The objects of the level being played and the two tables kept beside them: the objects of
// each cell and the objects of each name bucket. Scripts and the game address an object by its
// index in LiveObjects.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "world/NamedList.h"
#include "world/Object.h"

inline constexpr size_t kObjectCapacity = 1550;  // reserved at start-up: owners never move
inline constexpr size_t kMaxObjects = 1500;
inline constexpr size_t kMaxSulphurDrums = 500;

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

extern std::vector<Object> LiveObjects;
extern CellIndex ObjectCellIndex;
extern NameBuckets ObjectNameBuckets;

// The table updates; an object is taken out of a table before its cell or name changes.
void AddObjectToCell(int32_t index, const std::vector<Object>& list);
void RemoveObjectFromCell(int32_t index, const std::vector<Object>& list);
void AddObjectName(int32_t index, const std::vector<Object>& list);
void RemoveObjectName(int32_t index, const std::vector<Object>& list);

// The first object at the cell (through the cell's table, or in list order). During play only
// objects that take part in play are found: visible, in play, not in flight (and, through the
// table, not carried).
int32_t ObjectAtCell(const Point& cell, const std::vector<Object>& list, bool useIndex);
int32_t ObjectByName(std::string_view name, const std::vector<Object>& list, bool useIndex);
std::string UniqueObjectName(std::string_view prefix, const Object& object,
                             const std::vector<Object>& list);
// One player start, one control robot, at most 500 drums, at most 1500 objects.
bool CanAddObject(const Object& object, const std::vector<Object>& list);
