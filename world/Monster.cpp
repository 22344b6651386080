/*
 * Finds a script entry by comparing names front to back.
 */
#include "world/Monster.h"

int32_t MonsterScriptTable::Find(const std::string& entryName) const {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == entryName) return int32_t(i);
    return -1;
}
