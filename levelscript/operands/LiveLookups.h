#pragma once

// The few questions the script readings ask of the running level beside the live world's own
// accessors (world/LiveWorld.h), each in one place: the map cell at a cell (null off the map),
// the type record of a stored type number (null when the number is outside its table), the
// look-ups by cell and by name as play sees them, and a walk over the live lists. A number
// that came from an adventure file never indexes a table without passing here.

#include <cstdint>
#include <functional>
#include <string_view>

#include "base/Geometry.h"

class Object;
class Monster;
class MapCell;
class ObjectType;
class MonsterType;
class FloorType;
class SurfaceType;

// The cell of the live map, or null when it lies off the map.
// (Whether a cell lies on the map at all: CellOnLiveMap, MapPlaces.h.)
const MapCell* LiveCellAt(const Point& cell);

const ObjectType* ObjectTypeOf(int32_t type);
const MonsterType* MonsterTypeOf(int32_t type);
const FloorType* FloorTypeOf(int32_t type);
const SurfaceType* SurfaceTypeOf(int32_t type);

// The object that stands in play on a cell (shown, not carried, not flying), or -1.
int32_t ObjectInPlayAt(const Point& cell);
// The first shown monster whose square overlaps the cell, or -1.
int32_t ShownMonsterAt(const Point& cell);
int32_t LiveObjectNamed(std::string_view name);
int32_t LiveMonsterNamed(std::string_view name);

// Whether some live object, or monster, passes the test (visited in index order, stopping at
// the first that does).
bool AnyLiveObject(const std::function<bool(const Object&)>& test);
bool AnyLiveMonster(const std::function<bool(const Monster&)>& test);
