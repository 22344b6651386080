/*
 * Reads one numbered variable slot, number or string, from the global tables or from a live
 * object's or monster's own tables, and wraps it as a script result. The owner argument picks the
 * object or monster and is ignored by the global readers. The slot is used directly as an index,
 * so callers must pass one in range.
 */
#include "play/script/readings/VariableReadings.h"

#include "play/script/operands/LiveLookups.h"
#include "world/Adventure.h"
#include "world/Monster.h"
#include "world/Object.h"

namespace variable_readings {

ScriptResult GlobalNumber(int32_t, int32_t slot) {
    return ScriptResult(ScriptNumberVariables[size_t(slot)]);
}

ScriptResult ObjectNumber(int32_t owner, int32_t slot) {
    return ScriptResult(LiveObjectAt(owner)->numberVariables[size_t(slot)]);
}

ScriptResult MonsterNumber(int32_t owner, int32_t slot) {
    return ScriptResult(LiveMonsterAt(owner)->numberVariables[size_t(slot)]);
}

ScriptResult GlobalString(int32_t, int32_t slot) {
    return MakeStringResult(0, ScriptStringVariables[size_t(slot)]);
}

ScriptResult ObjectString(int32_t owner, int32_t slot) {
    return MakeStringResult(0, LiveObjectAt(owner)->stringVariables[size_t(slot)]);
}

ScriptResult MonsterString(int32_t owner, int32_t slot) {
    return MakeStringResult(0, LiveMonsterAt(owner)->stringVariables[size_t(slot)]);
}

}  // namespace variable_readings
