/*
 * Implements the name readings. The object and monster readings use the number of an already
 * evaluated operand result as a live index; a failed lookup gives a failure that names the
 * reading. Type numbers become names through TypeName, cell readings convert 1-based coordinates
 * through CellOf, and the player and level readings take their names from the current profile and
 * the played level.
 */
#include "play/script/readings/NameReadings.h"

#include "play/GameTick.h"
#include "play/script/operands/LiveLookups.h"
#include "settings/Profile.h"
#include "world/Level.h"
#include "world/LevelMap.h"
#include "world/Monster.h"
#include "world/Object.h"

namespace {
// Priority codes 0 to 3 map by position: 0 to F, 1 to B, 2 to L and 3 to R.
constexpr const char* kPriorityLetters = "FBLR";

ScriptResult NoObject(const char* who) {
    return ScriptResult(std::string(who) + ": Not an object script");
}
ScriptResult NoMonster(const char* who) {
    return ScriptResult(std::string(who) + ": Not a monster script");
}

// The name of a type record, or the failure that names a number outside its table.
template <class Type>
ScriptResult TypeName(const Type* type, const char* who, const char* table, int32_t number) {
    // A type number with no entry in its table gives the failure text from UnknownTypeMessage
    // instead of a name.
    if (!type) return ScriptResult(UnknownTypeMessage(who, table, number));
    return MakeStringResult(0, type->name);
}

// The map cell of 1-based script coordinates, or null off the map.
const MapCell* CellOf(int32_t x, int32_t y) {
    // Same unsigned shift as the instruction helpers: (1,1) is cell (0,0), and 0 or less turns
    // into a negative column or row.
    return LiveCellAt(Point(int32_t(uint32_t(x) - 1u), int32_t(uint32_t(y) - 1u)));
}
}  // namespace

namespace name_readings {

ScriptResult ObjectName(const ScriptResult& object) {
    const Object* o = LiveObjectAt(object.number);
    // A number that names no live object is reported as not being an object script.
    return o ? MakeStringResult(0, o->name) : NoObject("OName$");
}

ScriptResult MonsterName(const ScriptResult& monster) {
    const Monster* m = LiveMonsterAt(monster.number);
    return m ? MakeStringResult(0, m->name) : NoMonster("MName$");
}

ScriptResult ObjectTypeName(const ScriptResult& object) {
    const Object* o = LiveObjectAt(object.number);
    if (!o) return NoObject("OType$");
    return TypeName(ObjectTypeOf(o->type), "OType$", "object", o->type);
}

ScriptResult MonsterTypeName(const ScriptResult& monster) {
    const Monster* m = LiveMonsterAt(monster.number);
    if (!m) return NoMonster("MType$");
    return TypeName(MonsterTypeOf(m->type), "MType$", "monster", m->type);
}

ScriptResult MonsterScriptName(const ScriptResult& monster) {
    const Monster* m = LiveMonsterAt(monster.number);
    return m ? MakeStringResult(0, m->scriptName) : NoMonster("MScript$");
}

ScriptResult MonsterPriorities(const ScriptResult& monster) {
    const Monster* m = LiveMonsterAt(monster.number);
    if (!m) return NoMonster("MonsterPriority$");
    std::string letters;
    // Every code must lie from 0 to 3; a single bad code fails the whole reading instead of giving
    // a partial string.
    for (int32_t p : m->priorities) {
        if (p < 0 || p > 3)
            return ScriptResult(std::string("MonsterPriority$: Internal error: Unknown priority"));
        letters += kPriorityLetters[p];
    }
    return MakeStringResult(0, letters);
}

ScriptResult FloorTypeName(int32_t x, int32_t y) {
    const MapCell* cell = CellOf(x, y);
    if (!cell) return ScriptResult(std::string("FType$: Block was not on level"));
    return TypeName(FloorTypeOf(cell->floor), "FType$", "floor", cell->floor);
}

ScriptResult SurfaceTypeName(int32_t x, int32_t y) {
    const MapCell* cell = CellOf(x, y);
    if (!cell) return ScriptResult(std::string("SType$: Block was not on level"));
    return TypeName(SurfaceTypeOf(cell->surface), "SType$", "surface", cell->surface);
}

ScriptResult PlayerName(const ScriptContext&) {
    return MakeStringResult(0, CurrentProfile.name);
}

ScriptResult LevelName(const ScriptContext&) {
    return MakeStringResult(0, PlayedLevel().name);
}

}  // namespace name_readings
