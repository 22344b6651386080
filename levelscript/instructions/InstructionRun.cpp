/*
 * Gives the level and monster instructions their access to the live world: the live lists, the
 * live map and the live monster script table. It also turns the 1-based area values of a script
 * into cells and checks them against the map.
 */
#include "levelscript/instructions/InstructionRun.h"

#include <utility>

#include "levelscript/operands/MapPlaces.h"
#include "script/numeric/ScriptLocation.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"

// Dereferenced without a check, so the index must name a live entry.
Object& NamedObject(int32_t index) {
    return *LiveObject(index);
}

Monster& NamedMonster(int32_t index) {
    return *LiveMonster(index);
}

const LevelMap& PlayedMap() {
    return LiveMap;
}

// Column 1, row 1 gives cell (0,0); a 0 gives -1, which AreaOnMap and the map checks reject.
Point ScriptCell(int32_t column, int32_t row) {
    return WrappingAdd(Point(column, row), Point(-1, -1));
}

bool EvaluateArea(const ScriptArea& area, ScriptRun& run, AreaValues& v) {
    // Stops at the first failure, so the values after it keep what they held before.
    if (!EvalInto(area.from.x, run, v.x1) || !EvalInto(area.from.y, run, v.y1) ||
        !EvalInto(area.to.x, run, v.x2) || !EvalInto(area.to.y, run, v.y2))
        return false;
    // Both corners are kept exactly as given; callers put them in order themselves.
    const Point first = ScriptCell(v.x1, v.y1), second = ScriptCell(v.x2, v.y2);
    v.firstColumn = first.x;
    v.firstRow = first.y;
    v.secondColumn = second.x;
    v.secondRow = second.y;
    return true;
}

bool AreaOnMap(const AreaValues& v) {
    const Rect bounds = LiveMap.Bounds();
    return bounds.Contains(Point(v.firstColumn, v.firstRow)) &&
           bounds.Contains(Point(v.secondColumn, v.secondRow));
}

ScriptFailure AreaOffMap(ScriptRun& run, std::string_view name, const AreaValues& v) {
    const Rect bounds = LiveMap.Bounds();
    // The bounds are printed 1-based, so Right()+1 is the map's width.
    return run.Fail(name, ": Range (", v.x1, ",", v.y1, ")-(", v.x2, ",", v.y2, ")",
                    " included an area outside the level bounds (", 1, ",", 1, ")-(",
                    bounds.Right() + 1, ",", bounds.Bottom() + 1, ")");
}

bool LiveObjectNamed(const std::string& name) {
    return ObjectByName(name, LiveObjects, Search::Indexed) >= 0;
}

bool LiveMonsterNamed(const std::string& name) {
    return MonsterByName(name, LiveMonsters, Search::Indexed) >= 0;
}

std::string UniqueLiveObjectName(const std::string& name) {
    // Only the name is set; the rest of the entry keeps its defaults.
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

const Script* MonsterCreateScript(int32_t index) {
    Monster* monster = LiveMonster(index);
    // No monster at this index gives null in the same way as a monster without a table entry.
    const int32_t entry = monster ? FindMonsterScript(*monster) : -1;
    if (entry < 0) return nullptr;
    return &LiveMonsterScriptTable.entries[size_t(entry)].createScript.Get();
}
