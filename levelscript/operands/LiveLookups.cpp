/*
 * Gives script readings bounds-checked access to the running level. Map cells and type records
 * come back as null pointers when out of range. Cell and name look-ups go through the in-play and
 * indexed queries of the live world. Predicate walks run over the live object and monster lists.
 */
#include "levelscript/operands/LiveLookups.h"

#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/TypeTables.h"

namespace {
template <class T>
const T* Checked(const std::vector<T>& list, int32_t index) {
    // Negative or past-the-end numbers give null: for a table of 10 entries, both -1 and 10 give
    // null.
    return index >= 0 && size_t(index) < list.size() ? &list[size_t(index)] : nullptr;
}
}  // namespace

const MapCell* LiveCellAt(const Point& cell) {
    // The bounds test comes first, so `At` only ever sees a cell on the map.
    return LiveMap.Contains(cell) ? &LiveMap.At(cell) : nullptr;
}

const ObjectType* ObjectTypeOf(int32_t type) {
    return Checked(ObjectTypes, type);
}

const MonsterType* MonsterTypeOf(int32_t type) {
    return Checked(MonsterTypes, type);
}

const FloorType* FloorTypeOf(int32_t type) {
    return Checked(FloorTypes, type);
}

const SurfaceType* SurfaceTypeOf(int32_t type) {
    return Checked(SurfaceTypes, type);
}

int32_t ObjectInPlayAt(const Point& cell) {
    return LiveObjectAt(cell, CellQuery::InPlay);
}

int32_t ShownMonsterAt(const Point& cell) {
    return LiveMonsterAt(cell, CellQuery::InPlay);
}

int32_t LiveObjectNamed(std::string_view name) {
    return ObjectByName(name, LiveObjects, Search::Indexed);
}

int32_t LiveMonsterNamed(std::string_view name) {
    return MonsterByName(name, LiveMonsters, Search::Indexed);
}

// Objects are tested in list order and the walk stops at the first that passes; an empty list
// gives false.
bool AnyLiveObject(const std::function<bool(const Object&)>& test) {
    for (const Object& o : LiveObjects)
        if (test(o)) return true;
    return false;
}

bool AnyLiveMonster(const std::function<bool(const Monster&)>& test) {
    for (const Monster& m : LiveMonsters)
        if (test(m)) return true;
    return false;
}
