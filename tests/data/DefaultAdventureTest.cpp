#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "base/Random.h"
#include "base/ReplaceFile.h"
#include "base/records/FileContainer.h"
#include "data/levels/DefaultAdventure.h"
#include "platform/RegularFile.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"
#include "world/Adventure.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"
#include "world/TypeTables.h"
#include "support/Shares.h"

using container_format::kMaxContainerBytes;

namespace fs = std::filesystem;
using testing_support::SaveToBytes;
using testing_support::ScratchFolder;

namespace {

// The shipped adventure of the built game folder, loaded into the globals.
class ShippedAdventure : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* home = std::getenv("KORVASTE_HOME");
        ASSERT_NE(home, nullptr);
        path = (fs::path(home) / AdventurePath(kDefaultAdventure)).string();
        if (!fs::exists(path)) GTEST_SKIP() << "the default adventure is not built yet";
        InitTypeTables();
        ASSERT_TRUE(LoadAdventure(path));
    }
    void TearDown() override {
        FreeAdventure();
        ClearLiveState();
        ClearTypeTables();
    }
    std::string path;
};

}  // namespace

// That each level can be won is shown by its recording (AdventureReplayTest); here, the rules
// a first-time player meets: enough drums, a robot, a sensible clock and escape, a password.
TEST_F(ShippedAdventure, EveryLevelKeepsTheRules) {
    EXPECT_EQ(TheLevelSet.name, "Duzadazu");
    std::set<int32_t> patterns;
    std::set<std::string> passwords;
    for (int slot = 0; slot < kLevelsPerAdventure; ++slot) {
        const Level& level = *CurrentLevels[size_t(slot)];
        SCOPED_TRACE(level.name);
        EXPECT_FALSE(level.password.empty());
        EXPECT_TRUE(passwords.insert(level.password).second) << "passwords differ";
        EXPECT_GE(level.timeLimit, 180);
        EXPECT_LE(level.timeLimit, 600);
        EXPECT_GE(level.escapeDistance, 4);
        EXPECT_LE(level.escapeDistance, 10);
        EXPECT_TRUE(StartLevel(slot, Point(48, 48)));
        int drums = 0, robots = 0;
        for (const Object& o : level.objects) {
            drums += ObjectTypes[size_t(o.type)].walkOverCollect;
            robots += o.type == kObjectControlRobot;
        }
        EXPECT_GE(drums, level.sulphurNeeded);
        EXPECT_LE(size_t(drums), kMaxSulphurDrums);
        EXPECT_EQ(robots, 1);
        EXPECT_LE(level.objects.size(), kMaxObjects);
        EXPECT_LE(level.monsters.size(), kMaxMonsters);
        for (const Monster& m : level.monsters) patterns.insert(m.pattern);
    }
    EXPECT_EQ(patterns.size(), 6u) << "every movement pattern appears";
}

TEST_F(ShippedAdventure, SavingWhatWasLoadedGivesTheSameBytes) {
    ScratchFolder dir;
    ASSERT_TRUE(SaveAdventure(dir.File("again.kvls")));
    std::string shipped, again;
    ASSERT_TRUE(LoadContainerFile(path, dir.File("shipped")));
    ASSERT_TRUE(LoadContainerFile(dir.File("again.kvls"), dir.File("again")));
    ASSERT_TRUE(ReadWholeFile(dir.File("shipped"), shipped, kMaxContainerBytes));
    ASSERT_TRUE(ReadWholeFile(dir.File("again"), again, kMaxContainerBytes));
    EXPECT_TRUE(shipped == again);
}

// The level texts build the shipped file again byte for byte, as often as they are built and
// whatever drew random numbers before (the cells' animation offsets come from the generator).
TEST_F(ShippedAdventure, TheLevelTextsBuildTheSameFileEveryTime) {
    const std::string texts =
        (fs::path(KORVASTE_TEST_SOURCE_DIR) / "data/levels/duzadazu").string();
    ScratchFolder dir;
    std::string shipped;
    ASSERT_TRUE(ReadWholeFile(path, shipped, kMaxContainerBytes));
    for (const char* name : {"first.kvls", "second.kvls"}) {
        std::string error, built;
        FreeAdventure();
        ASSERT_TRUE(BuildDefaultAdventure(texts, error)) << error;
        ASSERT_TRUE(SaveAdventure(dir.File(name)));
        ASSERT_TRUE(ReadWholeFile(dir.File(name), built, kMaxContainerBytes));
        EXPECT_TRUE(built == shipped) << name;
        NextRandom();  // whatever else draws numbers meanwhile
    }
}

namespace {
class ShippedLevelCuts : public ShippedAdventure, public Shared {};
}  // namespace

TEST_P(ShippedLevelCuts, EveryCutLevelFailsCleanly) {
    size_t position = 0;
    for (int slot = 0; slot < kLevelsPerAdventure; ++slot) {
        const std::string bytes = SaveToBytes(*CurrentLevels[size_t(slot)]);
        const size_t step = slot == 0 ? 1 : 13;  // every length of one level, a stride of the rest
        for (size_t len = 0; len < bytes.size(); len += step) {
            if (!Mine(position++)) continue;
            Level level;
            std::istringstream in(bytes.substr(0, len), std::ios::binary);
            EXPECT_FALSE(level.Load(in)) << slot << " " << len;
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Shares, ShippedLevelCuts, AllShares());
