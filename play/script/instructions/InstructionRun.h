#pragma once

// What the level and monster instructions share while they run: a failure message joined from
// texts and numbers, the evaluation of a member into a plain value (the failure kept to be
// handed back unchanged), and the few calls through which they read and change the live world.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "script/core/ScriptContext.h"
#include "script/core/ScriptResult.h"

class Monster;
class Object;
class LevelMap;
class Point;

namespace instruction_run {

inline void Put(std::string& to, std::string_view text) {
    to += text;
}
template <class N>
requires std::is_integral_v<N>
void Put(std::string& to, N n) {
    to += std::to_string(int64_t(n));
}

}  // namespace instruction_run

// A run-time failure of an instruction: status 1, the parts joined, number 0, empty text.
template <class... Parts>
ScriptResult RunFailure(const Parts&... parts) {
    std::string message;
    (instruction_run::Put(message, parts), ...);
    return ScriptResult(std::move(message));
}

// Evaluates a numeric holder or an operand: its number into `value`, or false with its failed
// result in `failure`.
template <class Member>
bool EvaluateInto(const Member& member, const ScriptContext& context, int32_t& value,
                  ScriptResult& failure) {
    ScriptResult r = member.Evaluate(context);
    if (r.status) {
        failure = std::move(r);
        return false;
    }
    value = r.number;
    return true;
}

// The same for a string holder: its text into `value`.
template <class Member>
bool EvaluateText(const Member& member, const ScriptContext& context, std::string& value,
                  ScriptResult& failure) {
    ScriptResult r = member.Evaluate(context);
    if (r.status) {
        failure = std::move(r);
        return false;
    }
    value = std::move(r.text);
    return true;
}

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
// Evaluates from x, from y, to x, to y in this order; the first failure goes to `failure`.
bool EvaluateArea(const ScriptArea& area, const ScriptContext& context, AreaValues& values,
                  ScriptResult& failure);
// True when both corners lie on the played map.
bool AreaOnMap(const AreaValues& values);
// "<name>: Range (x1,y1)-(x2,y2) included an area outside the level bounds (1,1)-(w,h)".
ScriptResult AreaOffMap(std::string_view name, const AreaValues& values);

// "<name>: Time was out of range 10-500 (was <time>)".
ScriptResult EffectTimeOutOfRange(std::string_view name, int32_t time);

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
