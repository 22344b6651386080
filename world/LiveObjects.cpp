/*
 * Defines the live objects and gLiveTables, the tables kept beside the live lists: objects by cell
 * in a CellIndex with one bucket per map cell, objects and monsters by name in buckets. Reset
 * sizes them for a map; the Add and Remove helpers keep them matching the lists, and ObjectAtCell
 * and ObjectByName read them.
 */
#include "world/LiveObjects.h"

#include <algorithm>

#include "world/LevelMap.h"
#include "world/LiveMonsters.h"
#include "world/LiveTables.h"

std::vector<Object> LiveObjects;
LiveTables gLiveTables;

void LiveTables::Reset(const Point& mapSize) {
    // Each table gets room for its list's capacity, so adding up to that many indices needs no
    // memory during play.
    objectCellIndex.Reset(mapSize);
    objectNameBuckets.Reset(kObjectCapacity);
    monsterNameBuckets.Reset(kMonsterCapacity);
}

void CellIndex::Reset(const Point& mapSize) {
    // A negative side counts as 0; a 16 x 16 map gets 256 buckets.
    size_ = Point(std::max(mapSize.x, 0), std::max(mapSize.y, 0));
    cells_.Reset(size_t(size_.x) * size_t(size_.y), kObjectCapacity);
}

bool CellIndex::OnMap(const Point& cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y;
}

void CellIndex::Add(int32_t index, const Point& cell) {
    // A cell off the map is not entered, so an object there is not found through the table.
    if (OnMap(cell)) cells_.Add(index, CellNumber(cell));
}

void CellIndex::Remove(int32_t index, const Point& cell) {
    if (OnMap(cell)) cells_.Remove(index, CellNumber(cell));
}

CellIndex::Objects CellIndex::At(const Point& cell) const {
    // SIZE_MAX lies beyond every bucket, so an off-map cell yields an empty chain.
    return cells_.At(OnMap(cell) ? CellNumber(cell) : SIZE_MAX);
}

void AddObjectToCell(int32_t index, const std::vector<Object>& list) {
    gLiveTables.objectCellIndex.Add(index, list[size_t(index)].cell);
}

void RemoveObjectFromCell(int32_t index, const std::vector<Object>& list) {
    // Uses the object's current cell, so it must run before the cell changes.
    gLiveTables.objectCellIndex.Remove(index, list[size_t(index)].cell);
}

void AddObjectName(int32_t index, const std::vector<Object>& list) {
    gLiveTables.objectNameBuckets.Add(index, list[size_t(index)].name);
}

void RemoveObjectName(int32_t index, const std::vector<Object>& list) {
    gLiveTables.objectNameBuckets.Remove(index, list[size_t(index)].name);
}

namespace {

bool TakesPartInPlay(const Object& o) {
    // The type range is tested before Type() so a bad type is never looked up.
    return o.visible && o.type >= 0 && size_t(o.type) < ObjectTypes.size() && o.Type().inPlay &&
           !o.thrown;
}

}  // namespace

int32_t ObjectAtCell(const Point& cell, const std::vector<Object>& list, Search search,
                     CellQuery query) {
    const bool inPlay = query == CellQuery::InPlay;
    // Carried objects stay in the cell table, but through it they are not found in play.
    const bool notCarried = search == Search::Indexed;
    auto found = [&](int32_t i) {
        const Object& o = list[size_t(i)];
        const bool passes = !inPlay || (TakesPartInPlay(o) && !(notCarried && o.carried));
        return passes && o.cell == cell;
    };
    if (search == Search::Indexed) {
        if (!LiveMap.Contains(cell)) return -1;
        for (int32_t i : gLiveTables.objectCellIndex.At(cell))
            if (i >= 0 && size_t(i) < list.size() && found(i)) return i;
        return -1;
    }
    for (size_t i = 0; i < list.size(); ++i)
        if (found(int32_t(i))) return int32_t(i);
    return -1;
}

int32_t ObjectByName(std::string_view name, const std::vector<Object>& list, Search search) {
    return FindByName(list, gLiveTables.objectNameBuckets, name, search);
}

std::string UniqueObjectName(std::string_view prefix, const Object& object,
                             const std::vector<Object>& list) {
    return UniqueName(prefix, object, list);
}

bool CanAddObject(const Object& object, const std::vector<Object>& list) {
    auto count = [&](int32_t first, int32_t last) {
        return size_t(std::count_if(list.begin(), list.end(), [&](const Object& o) {
            return o.type >= first && o.type <= last;
        }));
    };
    const int32_t t = object.type;
    // Order of tests: a second player start fails even below 1500 objects; with 500 drums placed
    // any further drum fails; otherwise the total decides.
    if ((t == kObjectPlayerStart || t == kObjectControlRobot) && count(t, t) > 0) return false;
    if (t >= kObjectFirstSulphurDrum && t <= kObjectLastSulphurDrum &&
        count(kObjectFirstSulphurDrum, kObjectLastSulphurDrum) >= kMaxSulphurDrums)
        return false;
    return list.size() < kMaxObjects;
}
