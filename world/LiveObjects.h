#pragma once

// The objects of the level being played and the look-ups over them. Scripts and the game address
// an object by its index in LiveObjects; world/LiveWorld.h is the one way to add, remove, move or
// rename them, keeping the tables beside the list in step.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "world/CellQuery.h"
#include "world/NamedList.h"
#include "world/Object.h"

inline constexpr size_t kObjectCapacity = 1550;  // reserved at start-up: owners never move
inline constexpr size_t kMaxObjects = 1500;
inline constexpr size_t kMaxSulphurDrums = 500;

extern std::vector<Object> LiveObjects;

// The first object at the cell (through the cell's table, or in list order). In play only objects
// that take part in play are found: visible, in play, not in flight (and, through the table, not
// carried).
int32_t ObjectAtCell(const Point& cell, const std::vector<Object>& list, Search search,
                     CellQuery query);
int32_t ObjectByName(std::string_view name, const std::vector<Object>& list, Search search);
std::string UniqueObjectName(std::string_view prefix, const Object& object,
                             const std::vector<Object>& list);
// One player start, one control robot, at most 500 drums, at most 1500 objects.
bool CanAddObject(const Object& object, const std::vector<Object>& list);
