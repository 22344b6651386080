/*
 * Gives each row the array it writes. The object and monster rows fetch the owner's own arrays
 * through NamedObject and NamedMonster, so owner must be a live index. The global rows ignore the
 * owner and return the level-wide arrays. Lives tells whether an index names a live entry.
 */
#include "play/script/instructions/VariableAssignment.h"

#include "world/Adventure.h"
#include "world/LiveWorld.h"

std::array<int32_t, 8>& ObjectNumberRow::Variables(int32_t owner) {
    return NamedObject(owner).numberVariables;
}
std::array<int32_t, 200>& GlobalNumberRow::Variables(int32_t) {
    return ScriptNumberVariables;
}
std::array<std::string, 2>& ObjectStringRow::Variables(int32_t owner) {
    return NamedObject(owner).stringVariables;
}
std::array<std::string, 50>& GlobalStringRow::Variables(int32_t) {
    return ScriptStringVariables;
}
std::array<int32_t, 8>& MonsterNumberRow::Variables(int32_t owner) {
    return NamedMonster(owner).numberVariables;
}
std::array<std::string, 2>& MonsterStringRow::Variables(int32_t owner) {
    return NamedMonster(owner).stringVariables;
}

bool ObjectOwner::Lives(int32_t index) {
    return ConstLiveObject(index) != nullptr;
}
bool MonsterOwner::Lives(int32_t index) {
    return ConstLiveMonster(index) != nullptr;
}
