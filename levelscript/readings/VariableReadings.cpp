/*
 * Reads one variable, returning a number or appending a string to out, from the global arrays
 * (which ignore owner) or from the arrays of the live object or monster at index owner.
 */
#include "levelscript/readings/VariableReadings.h"

#include "world/Adventure.h"
#include "world/LiveWorld.h"

// The shapes have checked the owner and the slot.
namespace variable_readings {

// slot is n - 1: GV(1) reads slot 0, and GV(200) reads slot 199.
IntOutcome GlobalNumber(ScriptRun&, int32_t, int32_t slot) {
    return ScriptNumberVariables[size_t(slot)];
}

IntOutcome ObjectNumber(ScriptRun&, int32_t owner, int32_t slot) {
    return ConstLiveObject(owner)->numberVariables[size_t(slot)];
}

IntOutcome MonsterNumber(ScriptRun&, int32_t owner, int32_t slot) {
    return ConstLiveMonster(owner)->numberVariables[size_t(slot)];
}

// Appends, so any text the caller already holds in out stays ahead of the variable's value.
bool GlobalString(ScriptRun&, std::string& out, int32_t, int32_t slot) {
    out += ScriptStringVariables[size_t(slot)];
    return true;
}

bool ObjectString(ScriptRun&, std::string& out, int32_t owner, int32_t slot) {
    out += ConstLiveObject(owner)->stringVariables[size_t(slot)];
    return true;
}

bool MonsterString(ScriptRun&, std::string& out, int32_t owner, int32_t slot) {
    out += ConstLiveMonster(owner)->stringVariables[size_t(slot)];
    return true;
}

}  // namespace variable_readings
