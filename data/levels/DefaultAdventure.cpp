#include "data/levels/DefaultAdventure.h"

#include "data/levels/LevelText.h"
#include "world/Adventure.h"
#include "world/TypeTables.h"

bool BuildDefaultAdventure(const std::string& folder, std::string& error) {
    InitTypeTables();
    NewAdventure();
    TheLevelSet.name = kDefaultAdventure;
    for (int i = 0; i < kLevelsPerAdventure; ++i) {
        const std::string path = folder + "/level" + std::to_string(i + 1) + ".kvl";
        if (!ReadLevelFile(path, *CurrentLevels[size_t(i)], error)) return false;
    }
    return true;
}
