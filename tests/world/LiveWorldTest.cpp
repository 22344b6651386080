// The door to the live world: checked accessors, and the tables that follow every creation,
// removal, move and rename.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "base/Random.h"
#include "support/WorldTestData.h"
#include "world/Level.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"

using world_test::MakeMonster;
using world_test::MakeObject;
using world_test::WorldTest;

namespace {

// "M" and 3 as "M3" (appended, not concatenated: GCC 12 at -O3 misreads the sum of a literal and
// a temporary string as an overlapping copy).
std::string Numbered(const char* prefix, int n) {
    std::string text(prefix);
    text += std::to_string(n);
    return text;
}

constexpr int32_t kCrate = 25;

class LiveWorldTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        LiveMap.Resize(Point(6, 4));
        RebuildLiveTables();
    }

    // Every object is found by its name and, when on the map, at its cell under its own index.
    static void ExpectTablesInStep() {
        for (size_t i = 0; i < LiveObjects.size(); ++i) {
            const Object& o = LiveObjects[i];
            EXPECT_EQ(ObjectByName(o.name, LiveObjects, Search::Indexed), int32_t(i)) << o.name;
            if (LiveMap.Contains(o.cell)) {
                EXPECT_EQ(LiveObjectAt(o.cell, CellQuery::Any), int32_t(i)) << o.name;
            }
        }
        for (size_t i = 0; i < LiveMonsters.size(); ++i)
            EXPECT_EQ(MonsterByName(LiveMonsters[i].name, LiveMonsters, Search::Indexed),
                      int32_t(i))
                << LiveMonsters[i].name;
    }
};

TEST_F(LiveWorldTest, AccessorsGiveNullForIndicesThatNameNothing) {
    AppendLiveObject(MakeObject(kCrate, Point(0, 0), "A"));
    AppendLiveObject(MakeObject(kCrate, Point(1, 0), "B"));
    AppendLiveMonster(MakeMonster(Point(0, 0), "M"));
    const struct {
        int32_t index;
        bool object, monster;
    } cases[] = {{0, true, true},    {1, true, false},          {2, false, false},
                 {-1, false, false}, {INT32_MIN, false, false}, {INT32_MAX, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(LiveObject(c.index) != nullptr, c.object) << c.index;
        EXPECT_EQ(ConstLiveObject(c.index) != nullptr, c.object) << c.index;
        EXPECT_EQ(LiveMonster(c.index) != nullptr, c.monster) << c.index;
        EXPECT_EQ(ConstLiveMonster(c.index) != nullptr, c.monster) << c.index;
    }
    EXPECT_EQ(LiveObject(1)->name, "B");
}

TEST_F(LiveWorldTest, NewcomersMovesAndRenamesAreFound) {
    EXPECT_EQ(AppendLiveObject(MakeObject(kCrate, Point(1, 1), "Crate")), 0);
    EXPECT_EQ(AppendLiveObject(MakeObject(kCrate, Point(2, 1), "Door")), 1);
    EXPECT_EQ(AppendLiveMonster(MakeMonster(Point(0, 0), "Bee")), 0);
    ExpectTablesInStep();

    MoveLiveObject(0, Point(3, 2));
    EXPECT_EQ(LiveObjectAt(Point(1, 1), CellQuery::Any), -1);
    RenameLiveObject(1, "Gate");
    EXPECT_EQ(ObjectByName("Door", LiveObjects, Search::Indexed), -1);
    RenameLiveMonster(0, "Wasp");
    EXPECT_EQ(MonsterByName("Bee", LiveMonsters, Search::Indexed), -1);
    ExpectTablesInStep();

    // Off the map and back: the cell table holds nothing off the map.
    MoveLiveObject(0, Point(-1, 9));
    EXPECT_EQ(LiveObjectAt(Point(3, 2), CellQuery::Any), -1);
    MoveLiveObject(0, Point(5, 3));
    ExpectTablesInStep();
    // Indices that name nothing change nothing.
    MoveLiveObject(7, Point(0, 0));
    RenameLiveObject(-1, "X");
    RenameLiveMonster(3, "X");
    ExpectTablesInStep();
}

TEST_F(LiveWorldTest, TheReservedRoomIsNeverOutgrown) {
    LiveObjects.assign(kObjectCapacity - 1, MakeObject(kCrate, Point(9, 9)));
    EXPECT_EQ(AppendLiveObject(MakeObject(kCrate, Point(0, 0))), int32_t(kObjectCapacity - 1));
    EXPECT_EQ(AppendLiveObject(MakeObject(kCrate, Point(0, 0))), -1);
    EXPECT_EQ(LiveObjects.size(), kObjectCapacity);
    LiveMonsters.assign(kMonsterCapacity, MakeMonster(Point()));
    EXPECT_EQ(AppendLiveMonster(MakeMonster(Point())), -1);
}

// Removal runs from the highest doomed index down, tells each before it goes, and afterwards
// the survivors and whatever was made, moved or renamed meanwhile are found under their indices.
TEST_F(LiveWorldTest, RemovalKeepsTheTablesInStepWhateverHappensMeanwhile) {
    for (int x = 0; x < 5; ++x) AppendLiveObject(MakeObject(kCrate, Point(x, 0), Numbered("O", x)));
    for (int i = 0; i < 5; ++i) AppendLiveMonster(MakeMonster(Point(), Numbered("M", i)));

    std::vector<int32_t> told;
    const std::vector<int32_t> doomed = {1, 3};
    RemoveLiveObjects(doomed, [&](int32_t i) {
        told.push_back(i);
        EXPECT_EQ(LiveObjects[size_t(i)].name, Numbered("O", i));
        if (i == 3) MoveLiveObject(4, Point(4, 3));
    });
    EXPECT_EQ(told, (std::vector<int32_t>{3, 1}));
    ASSERT_EQ(LiveObjects.size(), 3u);
    EXPECT_EQ(LiveObjects[2].name, "O4");
    EXPECT_EQ(LiveObjectAt(Point(4, 3), CellQuery::Any), 2);
    EXPECT_EQ(LiveObjectAt(Point(4, 0), CellQuery::Any), -1);
    EXPECT_EQ(ObjectByName("O1", LiveObjects, Search::Indexed), -1);

    RemoveLiveMonsters(doomed, [](int32_t i) {
        AppendLiveMonster(MakeMonster(Point(), Numbered("New", i)));
        if (i == 1) RenameLiveMonster(2, "Renamed");
    });
    ASSERT_EQ(LiveMonsters.size(), 5u);
    EXPECT_EQ(MonsterByName("M2", LiveMonsters, Search::Indexed), -1);
    ExpectTablesInStep();

    // A doomed index that the list no longer reaches is passed over.
    const std::vector<int32_t> gone = {2, 9};
    RemoveLiveObjects(gone, nullptr);
    EXPECT_EQ(LiveObjects.size(), 2u);
    ExpectTablesInStep();
}

TEST_F(LiveWorldTest, CuttingMonstersTakesTheirNamesAlong) {
    for (int i = 0; i < 4; ++i) AppendLiveMonster(MakeMonster(Point(), Numbered("M", i)));
    CutLiveMonsters(2);
    ASSERT_EQ(LiveMonsters.size(), 2u);
    EXPECT_EQ(MonsterByName("M3", LiveMonsters, Search::Indexed), -1);
    AppendLiveMonster(MakeMonster(Point(), "M3"));
    ExpectTablesInStep();
    CutLiveMonsters(5);  // longer than the list: nothing happens
    EXPECT_EQ(LiveMonsters.size(), 3u);
}

// What monsters and thrown objects remember having hit follows every removal: a hit on what
// went is forgotten, a hit on what lay above it moves down with it.
TEST_F(LiveWorldTest, WhatWasHitFollowsRemovals) {
    for (int x = 0; x < 4; ++x) AppendLiveObject(MakeObject(kCrate, Point(x, 0), Numbered("O", x)));
    for (int i = 0; i < 4; ++i) AppendLiveMonster(MakeMonster(Point(), Numbered("M", i)));
    LiveObjects[0].hitObject = 3;
    LiveObjects[0].hitMonster = 3;
    LiveObjects[3].hitObject = 1;
    LiveObjects[3].hitMonster = 1;
    LiveMonsters[0].hitObject = 2;
    LiveMonsters[3].hitObject = 0;

    const std::vector<int32_t> second = {1};
    RemoveLiveObjects(second, nullptr);
    EXPECT_EQ(LiveObjects[0].hitObject, 2);
    EXPECT_EQ(LiveObjects[2].hitObject, -1);
    EXPECT_EQ(LiveMonsters[0].hitObject, 1);
    EXPECT_EQ(LiveMonsters[3].hitObject, 0);

    RemoveLiveMonsters(second, nullptr);
    EXPECT_EQ(LiveObjects[0].hitMonster, 2);
    EXPECT_EQ(LiveObjects[2].hitMonster, -1);
    EXPECT_EQ(LiveMonsters[2].hitObject, 0);  // M3, one lower, still remembers O0

    LiveObjects[2].hitMonster = 0;
    CutLiveMonsters(2);
    EXPECT_EQ(LiveObjects[0].hitMonster, -1);
    EXPECT_EQ(LiveObjects[2].hitMonster, 0);
}

// Cut several at once, as the tick cuts the monsters beyond the limit when a level starts with too
// many: a hit on any cut monster is forgotten, a hit on a kept one still names it, and what the
// kept monsters hit stays as it was.
TEST_F(LiveWorldTest, CuttingSeveralMonstersForgetsEveryHitOnThem) {
    const struct {
        int32_t held;  // an object's hit monster before the cut
        int32_t want;
    } cases[] = {
        {-1, -1}, {0, 0},  {2, 2},   // none, the first, the last kept
        {3, -1},  {4, -1}, {6, -1},  // the first, one between and the last cut
    };
    constexpr int kMonsters = 7;
    constexpr size_t kKept = 3;
    for (int i = 0; i < kMonsters; ++i) AppendLiveMonster(MakeMonster(Point(), Numbered("M", i)));
    const int32_t objects = static_cast<int32_t>(std::size(cases));
    for (int32_t x = 0; x < objects; ++x) {
        AppendLiveObject(MakeObject(kCrate, Point(x % 6, x / 6), Numbered("O", x)));
        LiveObjects[size_t(x)].hitMonster = cases[x].held;
        LiveMonsters[size_t(x)].hitObject = objects - 1 - x;
    }

    CutLiveMonsters(kKept);
    ASSERT_EQ(LiveMonsters.size(), kKept);
    for (int32_t x = 0; x < objects; ++x)
        EXPECT_EQ(LiveObjects[size_t(x)].hitMonster, cases[x].want) << "held " << cases[x].held;
    for (size_t i = 0; i < kKept; ++i)
        EXPECT_EQ(LiveMonsters[i].hitObject, objects - 1 - int32_t(i));
    ExpectTablesInStep();
}

// Objects, monsters and cells take their animation offsets from the game's one generator, so
// a seed gives a known sequence.
TEST(AnimationOffsets, ComeFromTheGamesGenerator) {
    const struct {
        const char* what;
        int32_t (*make)();
        int draw;  // the number of the draw that gives the offset
    } cases[] = {
        {"object", [] { return Object().animationOffset; }, 1},
        {"monster", [] { return Monster().animationOffset; }, 1},
        {"map row",
         [] {
             LevelMap map;
             map.Resize(3, 1);
             return map.At(Point(2, 0)).animationOffset;
         },
         1},
        // A new level's map is sized first (a draw for each of its 16 rows), then every cell
        // is filled with one more.
        {"new level", [] { return Level().map.At(Point(0, 0)).animationOffset; }, 17},
    };
    for (const auto& c : cases) {
        SeedRandom(4321);
        const int32_t made = c.make();
        SeedRandom(4321);
        int32_t expected = 0;
        for (int i = 0; i < c.draw; ++i) expected = NextRandom();
        EXPECT_EQ(made, expected) << c.what;
    }
    SeedRandom(1);
}

}  // namespace
