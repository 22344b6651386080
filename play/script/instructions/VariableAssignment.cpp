#include "play/script/instructions/VariableAssignment.h"

#include "world/Adventure.h"
#include "world/Monster.h"
#include "world/Object.h"

std::array<int32_t, 8>& ObjectNumberRow::Variables(int32_t owner) {
    return LiveObjectAt(owner).numberVariables;
}
std::array<int32_t, 200>& GlobalNumberRow::Variables(int32_t) {
    return ScriptNumberVariables;
}
std::array<std::string, 2>& ObjectStringRow::Variables(int32_t owner) {
    return LiveObjectAt(owner).stringVariables;
}
std::array<std::string, 50>& GlobalStringRow::Variables(int32_t) {
    return ScriptStringVariables;
}
std::array<int32_t, 8>& MonsterNumberRow::Variables(int32_t owner) {
    return LiveMonsterAt(owner).numberVariables;
}
std::array<std::string, 2>& MonsterStringRow::Variables(int32_t owner) {
    return LiveMonsterAt(owner).stringVariables;
}
