#include "data/levels/DefaultAdventure.h"

#include "base/Random.h"
#include "data/levels/LevelText.h"
#include "world/Adventure.h"
#include "world/TypeTables.h"

namespace {
constexpr uint32_t kAdventureSeed = 1;
}  // namespace

bool BuildDefaultAdventure(const std::string& folder, std::string& error) {
    // Each new cell draws its animation offset from the generator: a fixed start makes the
    // file the same on every build, whatever drew numbers before.
    SeedRandom(kAdventureSeed);
    InitTypeTables();
    NewAdventure();
    TheLevelSet.name = kDefaultAdventure;
    for (int i = 0; i < kLevelsPerAdventure; ++i) {
        const std::string path = folder + "/level" + std::to_string(i + 1) + ".kvl";
        if (!ReadLevelFile(path, *CurrentLevels[size_t(i)], error)) return false;
    }
    return true;
}
