/*
 * Each function appends one name from the live game to `out` and returns true, or returns the
 * failure that run.Fail reports. The object and monster readers first look up the index and fail,
 * naming the script word, when it names none. The cell readers turn 1-based coordinates into a map
 * cell in the same way. Type names go through TypeName, which fails on a type number outside its
 * table, and the player's and level's names cannot fail.
 */
#include "levelscript/readings/NameReadings.h"

#include "play/GameTick.h"
#include "levelscript/operands/LiveLookups.h"
#include "settings/Profile.h"
#include "world/Level.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"

namespace {
// Indexed by priority value: 0 gives F, 1 gives B, 2 gives L and 3 gives R.
constexpr const char* kPriorityLetters = "FBLR";

// The live object or monster an operand named (null, with the failure, when it names none).
const Object* ObjectFor(ScriptRun& run, int32_t index, const char* who) {
    const Object* o = ConstLiveObject(index);
    if (!o) run.Fail(who, ": Not an object script");
    return o;
}
const Monster* MonsterFor(ScriptRun& run, int32_t index, const char* who) {
    const Monster* m = ConstLiveMonster(index);
    if (!m) run.Fail(who, ": Not a monster script");
    return m;
}

// The name of a type record, or the failure that names a number outside its table.
template <class Type>
bool TypeName(ScriptRun& run, std::string& out, const Type* type, const char* who,
              const char* table, int32_t number) {
    // The failure's result stands as the false return, and the raw type number goes into its
    // message.
    if (!type) return run.Fail(who, ": Unknown ", table, " type ", number);
    out += type->name;
    return true;
}

// The map cell of 1-based script coordinates, or null (with the failure) off the map.
const MapCell* CellFor(ScriptRun& run, int32_t x, int32_t y, const char* who) {
    // The subtraction is unsigned, so x = 1 gives column 0 and even the lowest int32 wraps instead
    // of overflowing. A cell off the map gives null.
    const MapCell* cell = LiveCellAt(Point(int32_t(uint32_t(x) - 1u), int32_t(uint32_t(y) - 1u)));
    if (!cell) run.Fail(who, ": Block was not on level");
    return cell;
}

// Always true, so it can close a chain after the null check of its lookup.
bool Put(std::string& out, const std::string& text) {
    out += text;
    return true;
}
}  // namespace

namespace name_readings {

bool ObjectName(ScriptRun& run, std::string& out, int32_t object) {
    const Object* o = ObjectFor(run, object, "OName$");
    return o && Put(out, o->name);
}

bool MonsterName(ScriptRun& run, std::string& out, int32_t monster) {
    const Monster* m = MonsterFor(run, monster, "MName$");
    return m && Put(out, m->name);
}

bool ObjectTypeName(ScriptRun& run, std::string& out, int32_t object) {
    const Object* o = ObjectFor(run, object, "OType$");
    return o && TypeName(run, out, ObjectTypeOf(o->type), "OType$", "object", o->type);
}

bool MonsterTypeName(ScriptRun& run, std::string& out, int32_t monster) {
    const Monster* m = MonsterFor(run, monster, "MType$");
    return m && TypeName(run, out, MonsterTypeOf(m->type), "MType$", "monster", m->type);
}

bool MonsterScriptName(ScriptRun& run, std::string& out, int32_t monster) {
    const Monster* m = MonsterFor(run, monster, "MScript$");
    return m && Put(out, m->scriptName);
}

bool MonsterPriorities(ScriptRun& run, std::string& out, int32_t monster) {
    const Monster* m = MonsterFor(run, monster, "MonsterPriority$");
    if (!m) return false;
    // Every priority is checked before any letter is appended, so a bad value leaves `out`
    // untouched; {0, 2, 1, 3} reads "FLBR".
    for (int32_t p : m->priorities)
        if (p < 0 || p > 3) return run.Fail("MonsterPriority$: Internal error: Unknown priority");
    for (int32_t p : m->priorities) out += kPriorityLetters[p];
    return true;
}

bool FloorTypeName(ScriptRun& run, std::string& out, int32_t x, int32_t y) {
    const MapCell* cell = CellFor(run, x, y, "FType$");
    return cell && TypeName(run, out, FloorTypeOf(cell->floor), "FType$", "floor", cell->floor);
}

bool SurfaceTypeName(ScriptRun& run, std::string& out, int32_t x, int32_t y) {
    const MapCell* cell = CellFor(run, x, y, "SType$");
    return cell &&
           TypeName(run, out, SurfaceTypeOf(cell->surface), "SType$", "surface", cell->surface);
}

// Ignores the run, since neither this name nor the level's can fail.
bool PlayerName(ScriptRun&, std::string& out) {
    return Put(out, CurrentProfile.name);
}

bool LevelName(ScriptRun&, std::string& out) {
    return Put(out, PlayedLevel().name);
}

}  // namespace name_readings
