/*
 * Gives the variable-assignment template access to an object's or a monster's variables. Lives
 * tells whether an index is in the live list. Numbers and Strings return the owner's arrays, which
 * the template writes at position n-1 once n has been checked to lie between 1 and the last
 * number.
 */
#include "levelscript/instructions/VariableAssignment.h"

#include "world/Adventure.h"
#include "world/LiveWorld.h"

bool ObjectVariables::Lives(int32_t index) {
    return ConstLiveObject(index) != nullptr;
}
std::span<int32_t> ObjectVariables::Numbers(int32_t owner) {
    return NamedObject(owner).numberVariables;
}
std::span<std::string> ObjectVariables::Strings(int32_t owner) {
    return NamedObject(owner).stringVariables;
}

bool MonsterVariables::Lives(int32_t index) {
    return ConstLiveMonster(index) != nullptr;
}
std::span<int32_t> MonsterVariables::Numbers(int32_t owner) {
    return NamedMonster(owner).numberVariables;
}
std::span<std::string> MonsterVariables::Strings(int32_t owner) {
    return NamedMonster(owner).stringVariables;
}
