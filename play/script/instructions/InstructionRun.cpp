/*
 * Implements the shared instruction helpers over the global lists LiveObjects and LiveMonsters,
 * the map LiveMap and the live monster script table. Most helpers index the lists without a range
 * check, so callers pass indices already produced by operand evaluation; LiveMonsterOrNull is the
 * one that checks. Adding an object keeps the name and cell indexes in step with the list, and
 * moving one updates the cell index around the write.
 */
#include "play/script/instructions/InstructionRun.h"

#include <utility>

#include "play/script/operands/Duration.h"
#include "script/core/ScriptLocation.h"
#include "world/LevelMap.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"

// Unchecked: index must name an entry of the current list.
Object& LiveObjectAt(int32_t index) {
    return LiveObjects[size_t(index)];
}

Monster& LiveMonsterAt(int32_t index) {
    return LiveMonsters[size_t(index)];
}

// A negative index such as -1, or one at or past the end, gives null.
Monster* LiveMonsterOrNull(int32_t index) {
    if (index < 0 || size_t(index) >= LiveMonsters.size()) return nullptr;
    return &LiveMonsters[size_t(index)];
}

const LevelMap& PlayedMap() {
    return LiveMap;
}

int32_t LiveObjectCount() {
    return int32_t(LiveObjects.size());
}

int32_t LiveMonsterCount() {
    return int32_t(LiveMonsters.size());
}

// The order matters: the object leaves the cell index while cell still holds its old value, and
// joins it again under the new one.
void PlaceLiveObject(int32_t index, const Point& cell) {
    RemoveObjectFromCell(index, LiveObjects);
    LiveObjects[size_t(index)].cell = cell;
    AddObjectToCell(index, LiveObjects);
}

// The new index is size minus one after the push; the entry is registered under its name and under
// its cell.
int32_t AppendLiveObject(Object object) {
    LiveObjects.push_back(std::move(object));
    const auto index = int32_t(LiveObjects.size() - 1);
    AddObjectName(index, LiveObjects);
    AddObjectToCell(index, LiveObjects);
    return index;
}

// Unlike objects, monsters are registered only under their name; no cell index is updated.
int32_t AppendLiveMonster(Monster monster) {
    LiveMonsters.push_back(std::move(monster));
    const auto index = int32_t(LiveMonsters.size() - 1);
    AddMonsterName(index, LiveMonsters);
    return index;
}

int32_t ObjectInPlayAt(const Point& cell) {
    return ObjectAtCell(cell, LiveObjects, true);
}

namespace {
// Turns a 1-based script coordinate into a 0-based cell through unsigned arithmetic, so 1 gives 0
// and 0 gives -1 without signed overflow; INT32_MIN wraps to INT32_MAX.
int32_t CellOf(int32_t oneBased) {
    return int32_t(uint32_t(oneBased) - 1u);
}
}  // namespace

bool EvaluateArea(const ScriptArea& area, const ScriptContext& context, AreaValues& v,
                  ScriptResult& failure) {
    // When one evaluation fails, the values after it keep whatever v already held.
    if (!EvaluateInto(area.from.x, context, v.x1, failure) ||
        !EvaluateInto(area.from.y, context, v.y1, failure) ||
        !EvaluateInto(area.to.x, context, v.x2, failure) ||
        !EvaluateInto(area.to.y, context, v.y2, failure))
        return false;
    v.firstColumn = CellOf(v.x1);
    v.firstRow = CellOf(v.y1);
    v.secondColumn = CellOf(v.x2);
    v.secondRow = CellOf(v.y2);
    return true;
}

// Only the two corners are tested; as the bounds form one rectangle, every cell between them lies
// inside it too.
bool AreaOnMap(const AreaValues& v) {
    const Rect bounds = LiveMap.Bounds();
    return bounds.Contains(Point(v.firstColumn, v.firstRow)) &&
           bounds.Contains(Point(v.secondColumn, v.secondRow));
}

// One is added to Right and Bottom so the far corner is reported in the same 1-based form as x1 to
// y2.
ScriptResult AreaOffMap(std::string_view name, const AreaValues& v) {
    const Rect bounds = LiveMap.Bounds();
    return RunFailure(name, ": Range (", v.x1, ",", v.y1, ")-(", v.x2, ",", v.y2, ")",
                      " included an area outside the level bounds (", 1, ",", 1, ")-(",
                      bounds.Right() + 1, ",", bounds.Bottom() + 1, ")");
}

ScriptResult EffectTimeOutOfRange(std::string_view name, int32_t time) {
    return RunFailure(name, ": Time was out of range ", kShortestEffectTime, "-",
                      kLongestEffectTime, " (was ", time, ")");
}

bool LiveObjectNamed(const std::string& name) {
    return ObjectByName(name, LiveObjects, true) >= 0;
}

bool LiveMonsterNamed(const std::string& name) {
    return MonsterByName(name, LiveMonsters, true) >= 0;
}

// A blank entry that carries only the name is passed, since the unique-name lookup works on an
// entry and the list.
std::string UniqueLiveObjectName(const std::string& name) {
    Object named;
    named.name = name;
    return UniqueObjectName("", named, LiveObjects);
}

std::string UniqueLiveMonsterName(const std::string& name) {
    Monster named;
    named.name = name;
    return UniqueMonsterName("", named, LiveMonsters);
}

bool CanAppendObject(const Object& object) {
    return CanAddObject(object, LiveObjects);
}

bool CanAppendMonster(const Monster& monster) {
    return CanAddMonster(monster, LiveMonsters);
}

int32_t MonsterScriptEntryNamed(const std::string& name) {
    return LiveMonsterScriptTable.Find(name);
}

// index must name a live monster; a monster with no matching entry in the script table gives null.
const Script* MonsterCreateScript(int32_t index) {
    const int32_t entry = FindMonsterScript(LiveMonsters[size_t(index)]);
    if (entry < 0) return nullptr;
    return &LiveMonsterScriptTable.entries[size_t(entry)].createScript;
}
