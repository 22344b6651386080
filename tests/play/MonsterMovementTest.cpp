// Monster movement on small maps: the six patterns at corners, dead ends, walls and objects,
// the turn pause, the Hit and Move scripts and the guards against runaway values.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "play/MonsterMovement.h"
#include "support/Bytes.h"
#include "support/MotionFixture.h"

namespace {

const Point kRight(1, 0), kLeft(-1, 0), kUp(0, -1), kDown(0, 1), kStill(0, 0);

struct Checkpoint {
    int tick;  // after this many steps
    Point position;
    Point velocity;
};

struct MoveCase {
    const char* what;
    std::vector<std::string> rows;
    Point cell;
    Point velocity;
    int32_t pattern;
    std::array<int32_t, 4> priorities;
    std::vector<Checkpoint> checkpoints;
};

class MonsterMovement : public MotionTest {
  protected:
    void Steps(int n) {
        for (int i = 0; i < n; ++i) StepMonster(0);
    }

    void Check(const MoveCase& c) {
        SCOPED_TRACE(c.what);
        SetUp();
        Map(c.rows);
        const int32_t m = AddMonster(c.cell, c.velocity, c.pattern);
        LiveMonsters[size_t(m)].priorities = c.priorities;
        int done = 0;
        for (const Checkpoint& p : c.checkpoints) {
            Steps(p.tick - done);
            done = p.tick;
            SCOPED_TRACE(p.tick);
            EXPECT_EQ(LiveMonsters[0].pixelPosition, p.position);
            EXPECT_EQ(LiveMonsters[0].velocity, p.velocity);
        }
        TearDown();
    }
};

const std::vector<std::string> kCorridor = {
    "######",
    "#....#",
    "######",
};

const std::array<int32_t, 4> kUsual = {0, 1, 2, 3};

TEST_F(MonsterMovement, Patterns) {
    const MoveCase cases[] = {
        // Right along the corridor: snaps in front of the wall, stands two ticks, goes back.
        {"back and forth at a wall",
         kCorridor,
         {1, 1},
         kRight,
         0,
         kUsual,
         {{1, {53, 48}, kRight},
          {28, {188, 48}, kRight},
          {29, {192, 48}, kRight},
          {30, {192, 48}, kLeft},
          {31, {187, 48}, kLeft},
          {58, {52, 48}, kLeft},
          {59, {48, 48}, kLeft},
          {60, {48, 48}, kRight},
          {61, {53, 48}, kRight}}},
        // A dead end of one cell: once both ways are shut it stands, trying every third tick.
        {"back and forth shut in",
         {"###", "#.#", "###"},
         {1, 1},
         kRight,
         0,
         kUsual,
         {{1, {48, 48}, kRight},
          {2, {48, 48}, kLeft},
          {3, {48, 48}, kLeft},
          {4, {48, 48}, kStill},
          {5, {48, 48}, kStill},
          {30, {48, 48}, kStill}}},
        // Going right with the wall ahead and the way down free: turns down (its right).
        {"follow edges at a corner",
         {"#####", "#..##", "##..#", "#####"},
         {1, 1},
         kRight,
         3,
         kUsual,
         {{9, {93, 48}, kRight},
          {10, {96, 48}, kRight},
          {11, {96, 48}, kDown},
          {12, {96, 53}, kDown}}},
        // Away from its last decision point with a free way on its left: turns left.
        {"left hand takes a side way",
         {"#####", "##.##", "#...#", "#####"},
         {1, 2},
         kRight,
         1,
         kUsual,
         {{10, {96, 96}, kRight}, {11, {96, 96}, kUp}, {12, {96, 91}, kUp}}},
        // The side way on its left is a wall: goes on to the end and turns there.
        {"left hand at a dead end",
         {"#####", "#.#.#", "#...#", "#####"},
         {1, 2},
         kRight,
         1,
         kUsual,
         {{19, {143, 96}, kRight}, {20, {144, 96}, kRight}, {21, {144, 96}, kUp}}},
        {"right hand takes a side way",
         {"#####", "#...#", "##.##", "#####"},
         {1, 1},
         kRight,
         2,
         kUsual,
         {{10, {96, 48}, kRight}, {11, {96, 48}, kDown}, {12, {96, 53}, kDown}}},
        // Priorities backward, forward, left, right: reverses at its first decision away from
        // where it started although forward is free.
        {"special prefers backward",
         {"#######", "#.....#", "#######"},
         {1, 1},
         kRight,
         4,
         {1, 0, 2, 3},
         {{9, {93, 48}, kRight},
          {10, {96, 48}, kRight},
          {11, {96, 48}, kLeft},
          {12, {91, 48}, kLeft}}},
        // Blocked: the priorities in order with forward skipped; both sides are free.
        {"special blocked, left first",
         {"#####", "##.##", "#..##", "##.##", "#####"},
         {1, 2},
         kRight,
         4,
         {0, 2, 3, 1},
         {{10, {96, 96}, kRight}, {11, {96, 96}, kUp}}},
        {"special blocked, right first",
         {"#####", "##.##", "#..##", "##.##", "#####"},
         {1, 2},
         kRight,
         4,
         {0, 3, 2, 1},
         {{10, {96, 96}, kRight}, {11, {96, 96}, kDown}}},
        {"a crate blocks like a wall",
         {"######", "#..C.#", "######"},
         {1, 1},
         kRight,
         0,
         kUsual,
         {{10, {96, 48}, kRight}, {11, {96, 48}, kLeft}, {12, {91, 48}, kLeft}}},
        {"an object that blocks nothing is passed",
         {"######", "#..n.#", "######"},
         {1, 1},
         kRight,
         0,
         kUsual,
         {{28, {188, 48}, kRight}, {29, {192, 48}, kRight}}},
        // From column 0 to the left: the cell ahead lies at pixel -5, off the map.
        {"the left edge at negative pixels",
         {"...", "..."},
         {0, 0},
         kLeft,
         0,
         kUsual,
         {{1, {0, 0}, kLeft}, {2, {0, 0}, kRight}, {3, {5, 0}, kRight}}},
        {"the top edge at negative pixels",
         {"...", "..."},
         {2, 0},
         kUp,
         0,
         kUsual,
         {{1, {96, 0}, kUp}, {2, {96, 0}, kDown}, {3, {96, 5}, kDown}}},
        // Placed standing: it starts from its resume velocity as if blocked ahead.
        {"a standing monster sets off backward",
         kCorridor,
         {2, 1},
         kStill,
         0,
         kUsual,
         {{1, {96, 48}, kStill}, {2, {96, 48}, kLeft}, {3, {91, 48}, kLeft}}},
        // Stored values outside the known ones: a pattern makes no choice, so the monster goes
        // straight on and stands at the wall, trying again every third tick...
        {"an unknown pattern goes straight and stands",
         kCorridor,
         {1, 1},
         kRight,
         9,
         kUsual,
         {{28, {188, 48}, kRight},
          {29, {192, 48}, kRight},
          {30, {192, 48}, kStill},
          {45, {192, 48}, kStill}}},
        {"a negative pattern too",
         kCorridor,
         {1, 1},
         kRight,
         -1,
         kUsual,
         {{29, {192, 48}, kRight}, {30, {192, 48}, kStill}}},
        // ...and a priority names no direction: it tests the monster's own cell, which is free,
        // and takes standing still there.
        {"a priority outside 0-3 stops the monster",
         {"#######", "#.....#", "#######"},
         {1, 1},
         kRight,
         4,
         {7, 0, 1, 2},
         {{9, {93, 48}, kRight},
          {10, {96, 48}, kRight},
          {11, {96, 48}, kStill},
          {30, {96, 48}, kStill}}},
    };
    for (const auto& c : cases) Check(c);
}

TEST(MonsterGeometry, PixelCells) {
    const struct {
        int32_t pixel, cell;
    } cases[] = {{0, 0}, {47, 0}, {48, 1}, {-1, -1}, {-47, -1}, {-48, -2}, {-49, -2}};
    for (const auto& c : cases) EXPECT_EQ(PixelToCell(c.pixel), c.cell) << c.pixel;
}

TEST(MonsterGeometry, RelativeDirections) {
    EXPECT_EQ(RelativeDirection(kRight, 0), kRight);
    EXPECT_EQ(RelativeDirection(kRight, 1), kLeft);
    EXPECT_EQ(RelativeDirection(kRight, 2), kUp);
    EXPECT_EQ(RelativeDirection(kRight, 3), kDown);
    EXPECT_EQ(RelativeDirection(kUp, 2), kLeft);
    EXPECT_EQ(RelativeDirection(kUp, 3), kRight);
    EXPECT_EQ(RelativeDirection(kUp, 7), kStill);
}

// The step is speed × 5 / 100, but never below 0 nor as long as a cell.
TEST(MonsterGeometry, StepsStayBelowACell) {
    const struct {
        int32_t speed, step;
    } cases[] = {{100, 5},  {19, 0},   {20, 1},      {200, 10},       {-100, 0},
                 {959, 47}, {960, 47}, {100000, 47}, {INT32_MAX, 47}, {INT32_MIN, 0}};
    for (const auto& c : cases) EXPECT_EQ(MonsterStep(c.speed), c.step) << c.speed;
}

// Any stored speed loads as it is; the step makes of it what it can.
TEST_F(MonsterMovement, StoredSpeedsLoadAndPlayWithinACell) {
    const struct {
        int32_t speed, step;
    } cases[] = {{100, 5}, {0, 0}, {959, 47}, {960, 47}, {-1, 0}, {INT32_MAX, 47}};
    for (const auto& c : cases) {
        Monster m;
        m.type = 1;
        m.speed = c.speed;
        Monster back;
        ASSERT_TRUE(testing_support::LoadFromBytes(back, testing_support::SaveToBytes(m)))
            << c.speed;
        EXPECT_EQ(back.speed, c.speed);
        EXPECT_EQ(MonsterStep(back.speed), c.step) << c.speed;
    }
}

// A monster given a huge speed still stops in front of the wall instead of passing it.
TEST_F(MonsterMovement, FastMonsterCannotPassWalls) {
    Map({"########", "#......#", "########"});
    AddMonster({1, 1}, kRight, 0);
    LiveMonsters[0].speed = 100000;
    for (int i = 0; i < 40; ++i) {
        Steps(1);
        const Point p = LiveMonsters[0].pixelPosition;
        ASSERT_GE(p.x, 48) << i;
        ASSERT_LE(p.x, 6 * 48) << i;
        ASSERT_EQ(p.y, 48) << i;
    }
}

TEST_F(MonsterMovement, HitScriptRunsForObjectsInTheWay) {
    Map({"######", "#..C.#", "######"});
    LiveMonsterScriptTable.entries[0].hitScript = Parsed("Else", 0x38);
    AddMonster({1, 1}, kRight, 0, "Bee");
    Steps(9);
    EXPECT_EQ(ScriptErrorMessage, "");
    Steps(1);
    EXPECT_EQ(LiveMonsters[0].hitObject, ObjectByName("C3_1", LiveObjects, Search::Indexed));
    const std::string place = "\nin monster \"Bee\" Hit script";
    ASSERT_GE(ScriptErrorMessage.size(), place.size());
    EXPECT_EQ(ScriptErrorMessage.substr(ScriptErrorMessage.size() - place.size()), place);
    // The direction the step schedules is kept.
    EXPECT_EQ(LiveMonsters[0].nextDirection, kLeft);
}

// A Hit script that asks, with Hit, about the object it runs for is refused rather than started
// again; once it has ended, the object's Hit script runs again.
TEST_F(MonsterMovement, HitScriptDoesNotRunWithinItself) {
    Map({"####", "#.C#", "####"});
    LiveMonsterScriptTable.entries[0].hitScript =
        Parsed("If IsMonsterBlocked(East,Hit)\nEnd If", 0x38);
    AddMonster({1, 1}, kStill, 0);
    for (int round = 0; round < 2; ++round) {
        ScriptErrorMessage.clear();
        EXPECT_EQ(MonsterWayAhead(0, {1, 1}, kRight, HitScript::Run), WayAhead::Blocked) << round;
        EXPECT_EQ(ScriptErrorMessage.rfind("IsMonsterBlocked: Hit scripts nested too deeply", 0),
                  0u)
            << ScriptErrorMessage;
    }
    EXPECT_EQ(LiveMonsters[0].nextDirection, kStill);  // restored after the test
}

TEST_F(MonsterMovement, BlockingTests) {
    Map({"#.C", "~.n"});
    AddMonster({1, 0}, kRight, 0);
    const struct {
        Point cell;
        bool blocked;
    } cases[] = {{{0, 0}, true},  {{1, 0}, false}, {{2, 0}, true},  {{0, 1}, true}, {{1, 1}, false},
                 {{2, 1}, false}, {{3, 0}, true},  {{1, -1}, true}, {{-1, 0}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(MonsterIsBlocked(0, c.cell, kStill, HitScript::Skip), c.blocked)
            << c.cell.x << "," << c.cell.y;
    // Hidden objects do not block.
    LiveObjects[0].visible = 0;
    EXPECT_FALSE(MonsterIsBlocked(0, {1, 0}, kRight, HitScript::Skip));
    // An index that names no monster never goes anywhere.
    EXPECT_TRUE(MonsterIsBlocked(1, {1, 0}, kStill, HitScript::Skip));
}

TEST_F(MonsterMovement, ScriptedMonsterRunsItsMoveScript) {
    Map({"#######", "#.....#", "#######"});
    LiveMonsterScriptTable.entries[0].moveScript = Parsed("Else", 0x28);
    AddMonster({1, 1}, kRight, 5, "Ant");
    Steps(1);
    EXPECT_EQ(ScriptErrorMessage, "");  // near where it started, the way free
    Steps(9);
    const std::string place = "\nin monster \"Ant\" Move script";
    ASSERT_GE(ScriptErrorMessage.size(), place.size());
    EXPECT_EQ(ScriptErrorMessage.substr(ScriptErrorMessage.size() - place.size()), place);
    EXPECT_EQ(LiveMonsters[0].pixelPosition, Point(98, 48));  // keeps going
    // No direction scheduled at the wall: it stands.
    Steps(40);
    EXPECT_EQ(LiveMonsters[0].velocity, kStill);
    EXPECT_EQ(LiveMonsters[0].pixelPosition, Point(240, 48));
}

TEST_F(MonsterMovement, DyingCountsUpAndStepsCount) {
    Map({"...."});
    AddMonster({0, 0}, kRight, 0);
    LiveMonsters[0].dyingTicks = 1;
    Steps(3);
    EXPECT_EQ(LiveMonsters[0].dyingTicks, 4);
    EXPECT_EQ(LiveMonsters[0].moveTicks, 3);
}

}  // namespace
