#include "levelscript/readings/ReadingShapes.h"

#include "world/LiveWorld.h"

int32_t ObjectOwner::Owner(const ScriptContext& context) {
    return context.objectIndex;
}

bool ObjectOwner::Exists(int32_t index) {
    return ConstLiveObject(index) != nullptr;
}

int32_t MonsterOwner::Owner(const ScriptContext& context) {
    return context.monsterIndex;
}

bool MonsterOwner::Exists(int32_t index) {
    return ConstLiveMonster(index) != nullptr;
}

IntOutcome CheckVariableNumber(ScriptRun& run, IntOutcome n, const VariableSet& set) {
    if (!n) return n;
    if (n.value < 1 || n.value > set.count)
        return run.Fail(set.shortName, ": Variable ", n.value,
                        " does not exist, allowed range is 1-", set.count);
    return n;
}
