#include "levelscript/instructions/VariableAssignment.h"

#include "world/Adventure.h"
#include "world/LiveWorld.h"

bool ObjectOwner::Lives(int32_t index) {
    return ConstLiveObject(index) != nullptr;
}
std::span<int32_t> ObjectOwner::Numbers(int32_t owner) {
    return NamedObject(owner).numberVariables;
}
std::span<std::string> ObjectOwner::Strings(int32_t owner) {
    return NamedObject(owner).stringVariables;
}

bool MonsterOwner::Lives(int32_t index) {
    return ConstLiveMonster(index) != nullptr;
}
std::span<int32_t> MonsterOwner::Numbers(int32_t owner) {
    return NamedMonster(owner).numberVariables;
}
std::span<std::string> MonsterOwner::Strings(int32_t owner) {
    return NamedMonster(owner).stringVariables;
}

std::span<int32_t> LevelOwner::Numbers(int32_t) {
    return ScriptNumberVariables;
}
std::span<std::string> LevelOwner::Strings(int32_t) {
    return ScriptStringVariables;
}
