/*
 * Supplies the out-of-line parts of the reading shapes: where each owner kind finds the running
 * owner's index in the context, whether an index names a live object or monster, and the range
 * check on variable numbers.
 */
#include "play/script/readings/ReadingShapes.h"

#include "play/script/operands/LiveLookups.h"

int32_t ObjectOwner::Owner(const ScriptContext& context) {
    return context.objectIndex;
}

bool ObjectOwner::Exists(int32_t index) {
    return LiveObjectAt(index) != nullptr;
}

int32_t MonsterOwner::Owner(const ScriptContext& context) {
    return context.monsterIndex;
}

bool MonsterOwner::Exists(int32_t index) {
    return LiveMonsterAt(index) != nullptr;
}

ScriptResult EvaluateVariableNumber(const Function& index, const ScriptContext& context,
                                    const char* shortName, int32_t count) {
    ScriptResult n = index.Evaluate(context);
    if (n.status) return n;
    // Numbers are 1-based and inclusive: with count 10, 0 and 11 fail while 10 passes back
    // unchanged for the caller to make 0-based.
    if (n.number < 1 || n.number > count)
        return ScriptResult(std::string(shortName) + ": Variable " + std::to_string(n.number) +
                            " does not exist, allowed range is 1-" + std::to_string(count));
    return n;
}
