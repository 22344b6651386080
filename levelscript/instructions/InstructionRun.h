#pragma once

// What the level and monster instructions share while they run: the evaluation of a member into
// a plain value, the failures several of them report, and the few calls through which they
// read and change the live world.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "script/core/ScriptRun.h"
#include "script/string/StringFunction.h"

class Monster;
class Object;
class LevelMap;

// Evaluates a numeric holder or an operand into `value`; false when it failed (the run holds
// the failure).
template <class Member>
bool EvalInto(const Member& member, ScriptRun& run, int32_t& value) {
    const IntOutcome outcome = member.Eval(run);
    value = outcome.value;
    return bool(outcome);
}

// A string holder's value into `value`, which is emptied first.
inline bool EvalText(const StringFunction& member, ScriptRun& run, std::string& value) {
    value.clear();
    return member.Append(run, value);
}

// The 0-based cell of a 1-based column and row as scripts write them (wrapping, never
// overflowing).
Point ScriptCell(int32_t column, int32_t row);

// The live entry an operand named: operands give only indices of live entries.
Object& NamedObject(int32_t index);
Monster& NamedMonster(int32_t index);
const LevelMap& PlayedMap();

class ScriptArea;

// An area's four values as written (1-based) and the two cells they name.
struct AreaValues {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t firstColumn = 0, firstRow = 0, secondColumn = 0, secondRow = 0;
};
// Evaluates from x, from y, to x, to y in this order; false at the first failure.
bool EvaluateArea(const ScriptArea& area, ScriptRun& run, AreaValues& values);
// True when both corners lie on the played map.
bool AreaOnMap(const AreaValues& values);
// "<name>: Range (x1,y1)-(x2,y2) included an area outside the level bounds (1,1)-(w,h)".
ScriptFailure AreaOffMap(ScriptRun& run, std::string_view name, const AreaValues& values);

class Script;

// The names of the live entries: taken or not (exactly), and made unique ("name", "name_2"...).
bool LiveObjectNamed(const std::string& name);
bool LiveMonsterNamed(const std::string& name);
std::string UniqueLiveObjectName(const std::string& name);
std::string UniqueLiveMonsterName(const std::string& name);
// The limits of the live lists for one more entry like this one.
bool CanAppendObject(const Object& object);
bool CanAppendMonster(const Monster& monster);
// The index of the live monster script table entry named so exactly, or -1.
int32_t MonsterScriptEntryNamed(const std::string& name);
// The Create script of a live monster's entry, or null when the table has none.
const Script* MonsterCreateScript(int32_t index);
