#pragma once

// The one door to the live world. Readers get a live object or monster by index as a pointer,
// null when the index names none. Whatever creates, destroys, moves or renames live objects and
// monsters goes through the functions here, which keep the objects' cell table and the name
// buckets of both lists in step with the lists; nothing else touches those tables.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "world/CellQuery.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"

// ---- reading ----

// The entry at `index`, or null. (Inline: scripts ask for one at every reading.)
template <class T>
T* EntryAt(std::vector<T>& list, int32_t index) {
    return index >= 0 && size_t(index) < list.size() ? &list[size_t(index)] : nullptr;
}
inline Object* LiveObject(int32_t index) {
    return EntryAt(LiveObjects, index);
}
inline const Object* ConstLiveObject(int32_t index) {
    return EntryAt(LiveObjects, index);
}
inline Monster* LiveMonster(int32_t index) {
    return EntryAt(LiveMonsters, index);
}
inline const Monster* ConstLiveMonster(int32_t index) {
    return EntryAt(LiveMonsters, index);
}

// The live object at a cell, through the cell table; -1 when none.
int32_t LiveObjectAt(const Point& cell, CellQuery query);
// The live monster at a cell; -1 when none.
int32_t LiveMonsterAt(const Point& cell, CellQuery query);

// ---- the tables as a whole ----

// Empties both name tables and gives the cell table no cells.
void ClearLiveTables();
// Builds the tables afresh from the live lists, with one cell list per cell of LiveMap.
void RebuildLiveTables();

// ---- creating ----

// Appends to the list and enters the newcomer in the tables; its index, or -1 when the list's
// reserved room is full (the room is kept so that no one's reference to an entry moves).
int32_t AppendLiveObject(const Object& object);
int32_t AppendLiveMonster(const Monster& monster);

// ---- moving and renaming ----

// Puts the object on another cell; nothing happens for an index that names no object.
void MoveLiveObject(int32_t index, const Point& cell);
void RenameLiveObject(int32_t index, const std::string& name);
void RenameLiveMonster(int32_t index, const std::string& name);

// ---- destroying ----

// Called with each index just before that entry leaves the list; may change the world.
using BeforeRemoval = std::function<void(int32_t index)>;

// Removes the entries at `doomed` (ascending, each once) from the highest to the lowest. Every
// entry from the lowest doomed index to the end leaves the tables first and, at the end, every
// entry then from that index to the end (newcomers that `before` created included) comes back
// under its new index. An index that `before` already took out of reach is passed over. What
// the live entries remember having hit (a monster's or a thrown object's object, a thrown
// object's monster) follows each removal.
void RemoveLiveObjects(std::span<const int32_t> doomed, const BeforeRemoval& before);
void RemoveLiveMonsters(std::span<const int32_t> doomed, const BeforeRemoval& before);

// An index held elsewhere after entry `removed` left its list: -1 when it named that entry, one
// less when it lay above it.
void FollowRemoval(int32_t& held, int32_t removed);

// Cuts the monster list down to `count`, the names of those cut off leaving their buckets and
// the objects that hit them forgetting it.
void CutLiveMonsters(size_t count);
