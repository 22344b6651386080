/*
 * Keeps the live object and monster lists and their cell and name tables in step. Appends, moves
 * and renames update the tables for one index. A removal first takes every entry from its lowest
 * doomed index out of the tables, erases the doomed entries, then puts back what is left there.
 * While a removal runs, the held-back bounds make appends and renames at or above that index skip
 * the tables. After each erase, the hit indices kept in the live entries shift or clear.
 */
#include "world/LiveWorld.h"

#include <algorithm>
#include <limits>

#include "world/LevelMap.h"
#include "world/LiveTables.h"

namespace {

// While a removal runs, the entries from its lowest index on are out of the tables; whatever
// is made, moved or renamed up there meanwhile enters the tables when the removal ends.
constexpr int32_t kNothingHeldBack = std::numeric_limits<int32_t>::max();
// This is kNothingHeldBack except while RemoveEntries runs, when it is the lowest doomed index;
// the Enter and Leave helpers skip every index at or above it.
int32_t objectsHeldBackFrom = kNothingHeldBack;
int32_t monstersHeldBackFrom = kNothingHeldBack;

// Both updates read the entry's current cell and name, so this runs only once the entry sits at
// `index` with its final fields.
void EnterObject(int32_t index) {
    if (index >= objectsHeldBackFrom) return;
    AddObjectToCell(index, LiveObjects);
    AddObjectName(index, LiveObjects);
}

void LeaveObject(int32_t index) {
    if (index >= objectsHeldBackFrom) return;
    RemoveObjectFromCell(index, LiveObjects);
    RemoveObjectName(index, LiveObjects);
}

void EnterMonster(int32_t index) {
    if (index < monstersHeldBackFrom) AddMonsterName(index, LiveMonsters);
}

void LeaveMonster(int32_t index) {
    if (index < monstersHeldBackFrom) RemoveMonsterName(index, LiveMonsters);
}

// The hits the live entries remember, after an object or a monster left its list.
void FollowObjectRemoval(int32_t removed) {
    // Monsters and objects both remember a hit object: with entry 2 removed, a remembered 2
    // becomes -1 and a 5 becomes 4.
    for (Monster& m : LiveMonsters) FollowRemoval(m.hitObject, removed);
    for (Object& o : LiveObjects) FollowRemoval(o.hitObject, removed);
}

void FollowMonsterRemoval(int32_t removed) {
    for (Object& o : LiveObjects) FollowRemoval(o.hitMonster, removed);
}

// The list's share of a removal: how to take an entry out of the tables and put it back, and
// who else holds its indices.
template <class T>
struct ListTables {
    std::vector<T>& list;
    int32_t& heldBackFrom;
    void (*enter)(int32_t);
    void (*leave)(int32_t);
    void (*follow)(int32_t);
};

// With five entries and doomed {1, 3}, entries 1 to 4 leave the tables and entry 3, then entry 1,
// is erased. The two entries now at 1 and 2 re-enter under those indices, and entry 0 is never
// touched.
template <class T>
void RemoveEntries(const ListTables<T>& tables, std::span<const int32_t> doomed,
                   const BeforeRemoval& before) {
    if (doomed.empty()) return;
    const int32_t first = doomed.front();
    for (size_t i = size_t(std::max(first, 0)); i < tables.list.size(); ++i)
        tables.leave(int32_t(i));
    // This is set only after the leaving loop, which it would otherwise skip; from here on,
    // whatever `before` appends or renames at or above `first` stays out of the tables.
    tables.heldBackFrom = first;
    // Going highest first means an erase never shifts a lower doomed index.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        if (before) before(*it);
        // `before` may have shrunk the list, so this index may name nothing.
        if (*it < 0 || size_t(*it) >= tables.list.size()) continue;
        tables.list.erase(tables.list.begin() + *it);
        tables.follow(*it);
    }
    tables.heldBackFrom = kNothingHeldBack;
    // Entries re-enter by their current index, so shifted survivors and newcomers land where they
    // now sit.
    for (size_t i = size_t(std::max(first, 0)); i < tables.list.size(); ++i)
        tables.enter(int32_t(i));
}

// One table's raw update pair for a list.
template <class T>
struct TableUpdates {
    void (*remove)(int32_t, const std::vector<T>&);
    void (*add)(int32_t, const std::vector<T>&);
};

TableUpdates<Object> ObjectCellTable() {
    return {RemoveObjectFromCell, AddObjectToCell};
}
TableUpdates<Object> ObjectNameTable() {
    return {RemoveObjectName, AddObjectName};
}
TableUpdates<Monster> MonsterNameTable() {
    return {RemoveMonsterName, AddMonsterName};
}

// Changes the field a table is keyed by: the entry leaves that table before and comes back
// after (unless a removal holds it back).
template <class T, class Key>
void Rekey(std::vector<T>& list, int32_t index, int32_t heldBackFrom, TableUpdates<T> table,
           Key T::*field, const Key& value) {
    T* entry = EntryAt(list, index);
    if (!entry) return;
    const bool tabled = index < heldBackFrom;
    // The entry must leave under its old cell or name, since the table files it under its current
    // key.
    if (tabled) table.remove(index, list);
    entry->*field = value;
    if (tabled) table.add(index, list);
}

template <class T>
int32_t Append(std::vector<T>& list, size_t capacity, const T& entry, void (*enter)(int32_t)) {
    if (list.size() >= capacity) return -1;
    list.push_back(entry);
    const auto index = int32_t(list.size() - 1);
    // This comes after push_back because the table updates read the entry at `index` from the
    // list.
    enter(index);
    return index;
}

}  // namespace

int32_t LiveObjectAt(const Point& cell, CellQuery query) {
    return ObjectAtCell(cell, LiveObjects, Search::Indexed, query);
}

int32_t LiveMonsterAt(const Point& cell, CellQuery query) {
    return MonsterAtCell(cell, LiveMonsters, query);
}

void ClearLiveTables() {
    gLiveTables.Reset(Point(0, 0));
    // Clearing also ends any hold-back, so later updates reach the tables again.
    objectsHeldBackFrom = monstersHeldBackFrom = kNothingHeldBack;
}

void RebuildLiveTables() {
    ClearLiveTables();
    // The clear left the cell index with no cells, where every add does nothing, so it is sized to
    // the map before the objects are added.
    gLiveTables.objectCellIndex.Reset(LiveMap.Size());
    for (size_t i = 0; i < LiveObjects.size(); ++i) {
        AddObjectName(int32_t(i), LiveObjects);
        AddObjectToCell(int32_t(i), LiveObjects);
    }
    for (size_t i = 0; i < LiveMonsters.size(); ++i) AddMonsterName(int32_t(i), LiveMonsters);
}

int32_t AppendLiveObject(const Object& object) {
    return Append(LiveObjects, kObjectCapacity, object, EnterObject);
}

int32_t AppendLiveMonster(const Monster& monster) {
    return Append(LiveMonsters, kMonsterCapacity, monster, EnterMonster);
}

void MoveLiveObject(int32_t index, const Point& cell) {
    Rekey(LiveObjects, index, objectsHeldBackFrom, ObjectCellTable(), &Object::cell, cell);
}

void RenameLiveObject(int32_t index, const std::string& name) {
    Rekey(LiveObjects, index, objectsHeldBackFrom, ObjectNameTable(), &Object::name, name);
}

void RenameLiveMonster(int32_t index, const std::string& name) {
    Rekey(LiveMonsters, index, monstersHeldBackFrom, MonsterNameTable(), &Monster::name, name);
}

void RemoveLiveObjects(std::span<const int32_t> doomed, const BeforeRemoval& before) {
    RemoveEntries(ListTables<Object>{LiveObjects, objectsHeldBackFrom, EnterObject, LeaveObject,
                                     FollowObjectRemoval},
                  doomed, before);
}

void RemoveLiveMonsters(std::span<const int32_t> doomed, const BeforeRemoval& before) {
    RemoveEntries(ListTables<Monster>{LiveMonsters, monstersHeldBackFrom, EnterMonster,
                                      LeaveMonster, FollowMonsterRemoval},
                  doomed, before);
}

void FollowRemoval(int32_t& held, int32_t removed) {
    // With removed 3, held 3 becomes -1, held 5 becomes 4, and held 1 and -1 stay.
    if (held == removed)
        held = -1;
    else if (held > removed)
        --held;
}

void CutLiveMonsters(size_t count) {
    if (LiveMonsters.size() <= count) return;
    for (size_t i = count; i < LiveMonsters.size(); ++i) LeaveMonster(int32_t(i));
    // Going highest first shifts nothing still to be cut: cutting five monsters to three turns a
    // remembered 4, then a remembered 3, into -1.
    for (size_t i = LiveMonsters.size(); i-- > count;) FollowMonsterRemoval(int32_t(i));
    LiveMonsters.resize(count);
}
