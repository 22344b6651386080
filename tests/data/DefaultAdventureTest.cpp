#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <set>
#include <sstream>

#include "base/ReplaceFile.h"
#include "base/records/FileContainer.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"
#include "world/Adventure.h"
#include "world/LiveObjects.h"
#include "world/TypeTables.h"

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

bool Passable(const Level& level, const Point& cell, const std::set<std::pair<int, int>>& blocked) {
    if (!level.map.Contains(cell) || blocked.count({cell.x, cell.y})) return false;
    const MapCell& c = level.map.At(cell);
    return !FloorTypes[c.floor].deadly && !FloorTypes[c.floor].blocksPlayer &&
           !SurfaceTypes[c.surface].blocksPlayer && !SurfaceTypes[c.surface].deadly;
}

// The cells the player can walk to from the start, pushing nothing and opening nothing.
std::set<std::pair<int, int>> Reachable(const Level& level, const Point& start) {
    std::set<std::pair<int, int>> blocked;
    for (const Object& o : level.objects)
        if (ObjectTypes[size_t(o.type)].blocksPlayer || ObjectTypes[size_t(o.type)].deadly)
            blocked.insert({o.cell.x, o.cell.y});
    for (const Monster& m : level.monsters) blocked.insert({m.cell.x, m.cell.y});
    std::set<std::pair<int, int>> seen{{start.x, start.y}};
    std::deque<Point> queue{start};
    while (!queue.empty()) {
        const Point p = queue.front();
        queue.pop_front();
        for (Point d : {Point(1, 0), Point(-1, 0), Point(0, 1), Point(0, -1)}) {
            const Point n = p + d;
            if (Passable(level, n, blocked) && seen.insert({n.x, n.y}).second) queue.push_back(n);
        }
    }
    return seen;
}

}  // namespace

TEST_F(ShippedAdventure, EveryLevelCanBeWon) {
    EXPECT_EQ(TheLevelSet.name, "Duzadazu");
    std::set<int32_t> patterns;
    for (int slot = 0; slot < kLevelsPerAdventure; ++slot) {
        const Level& level = *CurrentLevels[size_t(slot)];
        SCOPED_TRACE(level.name);
        EXPECT_FALSE(level.password.empty());
        EXPECT_GT(level.timeLimit, 0);
        EXPECT_TRUE(StartLevel(slot, Point(48, 48)));
        Point start, robot;
        for (const Object& o : level.objects) {
            if (o.type == kObjectPlayerStart) start = o.cell;
            if (o.type == kObjectControlRobot) robot = o.cell;
        }
        const auto reach = Reachable(level, start);
        int drums = 0;
        for (const Object& o : level.objects)
            if (ObjectTypes[size_t(o.type)].walkOverCollect && reach.count({o.cell.x, o.cell.y}))
                ++drums;
        EXPECT_GE(drums, level.sulphurNeeded);
        bool robotInReach = false, escape = false;
        for (auto [x, y] : reach) {
            const int dx = x - robot.x, dy = y - robot.y;
            robotInReach = robotInReach || std::abs(dx) + std::abs(dy) == 1;
            escape = escape || dx * dx + dy * dy >= level.escapeDistance * level.escapeDistance;
        }
        EXPECT_TRUE(robotInReach) << "the robot can be picked up";
        EXPECT_TRUE(escape) << "a cell far enough from the robot can be reached";
        for (const Monster& m : level.monsters) {
            EXPECT_FALSE(reach.count({m.cell.x, m.cell.y})) << "monsters stay in their pens";
            patterns.insert(m.pattern);
        }
    }
    EXPECT_EQ(patterns.size(), 6u) << "every movement pattern appears";
}

TEST_F(ShippedAdventure, SavingWhatWasLoadedGivesTheSameBytes) {
    ScratchFolder dir;
    ASSERT_TRUE(SaveAdventure(dir.File("again.kvls")));
    std::string shipped, again;
    ASSERT_TRUE(LoadContainerFile(path, dir.File("shipped")));
    ASSERT_TRUE(LoadContainerFile(dir.File("again.kvls"), dir.File("again")));
    ASSERT_TRUE(ReadWholeFile(dir.File("shipped"), shipped));
    ASSERT_TRUE(ReadWholeFile(dir.File("again"), again));
    EXPECT_TRUE(shipped == again);
}

TEST_F(ShippedAdventure, EveryCutLevelFailsCleanly) {
    for (int slot = 0; slot < kLevelsPerAdventure; ++slot) {
        const std::string bytes = SaveToBytes(*CurrentLevels[size_t(slot)]);
        const size_t step = slot == 0 ? 1 : 13;  // every length of one level, a stride of the rest
        for (size_t len = 0; len < bytes.size(); len += step) {
            Level level;
            std::istringstream in(bytes.substr(0, len), std::ios::binary);
            EXPECT_FALSE(level.Load(in)) << slot << " " << len;
        }
    }
}
