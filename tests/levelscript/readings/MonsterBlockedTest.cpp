// IsMonsterBlocked in the running monster's scripts: the cell it steps from, the step each
// direction means, and the Hit script run against a blocking object.

#include <gtest/gtest.h>

#include "ReadingTestSupport.h"
#include "levelscript/readings/MonsterConditions.h"
#include "play/MonsterMovement.h"
#include "script/conditions/BoolFunction.h"
#include "system/MessageLine.h"
#include "world/LevelMap.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"
#include "world/TypeTables.h"

using namespace script_world;
using reading_test::EvalCase;

namespace {

// Guard stands at pixel (100,96) moving east: it is taken to be in cell (3,2).
class MonsterBlocked : public ReadingWorldTest {
  protected:
    void SetUp() override {
        ReadingWorldTest::SetUp();
        AddObject("Block", kObjectCrate, {4, 2});  // ahead (Forward)
        LiveMap.At(3, 1).surface = 1;              // left of it (North): a wall
        LiveMonsterScriptTable.entries.emplace_back("Patrol");
    }
    // Guard's Hit script, parsed from lines.
    static void SetHitScript(const char* text) {
        Script& hit = LiveMonsterScriptTable.entries[0].hitScript.Edit();
        ASSERT_EQ(hit.ParseText(text, 0x38).status, 0) << text;
    }
};

TEST_F(MonsterBlocked, Directions) {
    const EvalCase cases[] = {
        {"IsMonsterBlocked(Forward)", MonsterScript(kGuard), "", 1},
        {"IsMonsterBlocked(East)", MonsterScript(kGuard), "", 1},
        {"IsMonsterBlocked(Left)", MonsterScript(kGuard), "", 1},
        {"IsMonsterBlocked(North)", MonsterScript(kGuard), "", 1},
        {"IsMonsterBlocked(Right)", MonsterScript(kGuard), "", 0},
        {"IsMonsterBlocked(Backward)", MonsterScript(kGuard), "", 0},
        {"IsMonsterBlocked(West)", MonsterScript(kGuard), "", 0},
        {"IsMonsterBlocked(North)", MonsterScript(kShade), "", 0},
        {"IsMonsterBlocked(Left)", MonsterScript(kShade),
         "IsMonsterBlocked: Can't use this direction when monster is static"},
        {"IsMonsterBlocked(Forward,Hit)", MonsterScript(kShade),
         "IsMonsterBlocked: Can't use this direction when monster is static"},
        {"IsMonsterBlocked(North)", ObjectScript(kCrate1),
         "IsMonsterBlocked: Not a monster script"},
        {"IsMonsterBlocked(North)", NoOwner(), "IsMonsterBlocked: Not a monster script"},
    };
    reading_test::CheckEvaluations<BoolFunction>(cases);
}

TEST_F(MonsterBlocked, ADiagonalVelocityStepsDiagonally) {
    LiveMonsters[kGuard].pixelPosition = Point(96, 0);  // cell (2,0), taken as (3,1)
    LiveMonsters[kGuard].velocity = Point(2, 3);        // to (4,2): the block
    EXPECT_EQ(Evaluated<BoolFunction>("IsMonsterBlocked(Forward)", MonsterScript(kGuard)).number,
              1);
}

TEST_F(MonsterBlocked, AStepOffTheMapIsBlocked) {
    LiveMonsters[kShade].pixelPosition = Point(0, 0);
    EXPECT_EQ(Evaluated<BoolFunction>("IsMonsterBlocked(North)", MonsterScript(kShade)).number, 1);
    EXPECT_EQ(Evaluated<BoolFunction>("IsMonsterBlocked(South)", MonsterScript(kShade)).number, 0);
}

TEST_F(MonsterBlocked, UnknownDirectionFromARecord) {
    IsMonsterBlocked node;
    node.direction = 9;
    EXPECT_EQ(node.ToText(), "IsMonsterBlocked(!!ERROR!!!)");
    EXPECT_EQ(node.Evaluate(MonsterScript(kGuard)).message,
              "IsMonsterBlocked: Internal Error: Unknown direction");
}

// A Hit script that fails leaves the way blocked and its message, with the monster's name, on
// the message line; the scheduled velocity is the step while it runs and is put back after.
TEST_F(MonsterBlocked, HitRunsTheHitScript) {
    SetHitScript("If MonsterScheduledVelX = 1\nStop\nEnd If\nIf MonsterScheduledVelX(Nobody)=1");
    const ScriptResult r =
        Evaluated<BoolFunction>("IsMonsterBlocked(Forward,Hit)", MonsterScript(kGuard));
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(ScriptErrorMessage, "");
    EXPECT_EQ(LiveMonsters[kGuard].hitObject, 5);
    EXPECT_EQ(LiveMonsters[kGuard].nextDirection, Point(0, 0));

    SetHitScript("If MonsterX(Nobody)=1\nEnd If");
    EXPECT_EQ(
        Evaluated<BoolFunction>("IsMonsterBlocked(Forward,Hit)", MonsterScript(kGuard)).number, 1);
    EXPECT_EQ(ScriptErrorMessage.rfind("Monster \"Nobody\" not found", 0), 0u)
        << ScriptErrorMessage;
    EXPECT_NE(ScriptErrorMessage.find("in monster \"Guard\" Hit script"), std::string::npos);
}

// The second monster's Hit script runs as that monster: its Unblock opens its own way, and the
// first monster is left alone.
TEST_F(MonsterBlocked, TheHitScriptRunsAsTheMonsterThatAsks) {
    const int32_t lid = AddObject("Lid", kObjectCrate, {1, 0});  // north of Shade, in cell (1,1)
    LiveMonsters[kShade].scriptName = "Patrol";
    SetHitScript("If MonsterX = 2\nUnblock\nEnd If");
    EXPECT_EQ(Evaluated<BoolFunction>("IsMonsterBlocked(North,Hit)", MonsterScript(kShade)).number,
              0);
    EXPECT_EQ(ScriptErrorMessage, "");
    EXPECT_EQ(LiveMonsters[kShade].hitObject, lid);
    EXPECT_EQ(LiveMonsters[kGuard].hitObject, kCrate1);
    EXPECT_EQ(LiveMonsters[kGuard].unblock, 0);
}

// Without Hit nothing runs and nothing changes.
TEST_F(MonsterBlocked, WithoutHitNothingRuns) {
    SetHitScript("If MonsterX(Nobody)=1\nEnd If");
    EXPECT_EQ(Evaluated<BoolFunction>("IsMonsterBlocked(Forward)", MonsterScript(kGuard)).number,
              1);
    EXPECT_EQ(ScriptErrorMessage, "");
    EXPECT_EQ(LiveMonsters[kGuard].hitObject, kCrate1);
}

// A Hit script that asks again, with Hit, about the same object would start itself without
// end: the inner question fails instead, and the outer one still answers, as often as asked.
TEST_F(MonsterBlocked, AHitScriptCannotStartItselfAgain) {
    SetHitScript("If IsMonsterBlocked(Forward,Hit)\nEnd If");
    for (int round = 0; round < 2; ++round) {
        ScriptErrorMessage.clear();
        const ScriptResult r =
            Evaluated<BoolFunction>("IsMonsterBlocked(Forward,Hit)", MonsterScript(kGuard));
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.number, 1);
        EXPECT_EQ(ScriptErrorMessage.rfind("IsMonsterBlocked: Hit scripts nested too deeply", 0),
                  0u)
            << ScriptErrorMessage;
    }
}

// Asked about a wall from inside its Hit script, the monster gets the plain answer.
TEST_F(MonsterBlocked, AHitScriptMayAskAboutOtherWays) {
    SetHitScript("If IsMonsterBlocked(North,Hit)\nEnd If\nIf IsMonsterBlocked(South,Hit)\nEnd If");
    EXPECT_EQ(
        Evaluated<BoolFunction>("IsMonsterBlocked(Forward,Hit)", MonsterScript(kGuard)).number, 1);
    EXPECT_EQ(ScriptErrorMessage, "");
}

// The cell of a pixel position is the one the monster's movement uses: the quotient by 48
// toward zero, one less below 0. So -1 to -47 are column -1 and -48 is already column -2,
// where dividing down would say -1.
TEST(MonsterStepCell, TheCellsOfTheMovement) {
    const struct {
        Point pixel, velocity, cell;
    } cases[] = {
        {{0, 0}, {0, 0}, {0, 0}},       {{47, 95}, {0, 0}, {0, 1}},     {{48, 96}, {0, 0}, {1, 2}},
        {{-1, -47}, {0, 0}, {-1, -1}},  {{-48, 0}, {0, 0}, {-2, 0}},    {{0, -48}, {0, 0}, {0, -2}},
        {{-49, 0}, {0, 0}, {-2, 0}},    {{-96, -97}, {0, 0}, {-3, -3}}, {{100, 96}, {4, 0}, {3, 2}},
        {{-48, -48}, {1, 1}, {-1, -1}}, {{100, 96}, {-4, -1}, {2, 2}},
    };
    for (const auto& c : cases) {
        const Point cell = MonsterStepCell(c.pixel, c.velocity);
        EXPECT_EQ(cell, c.cell) << c.pixel.x << "," << c.pixel.y;
        if (c.velocity == Point(0, 0)) {
            EXPECT_EQ(cell, PixelToCell(c.pixel));
        }
    }
}

// A monster a whole cell left of the map is in column -2, as its movement has it: a step east
// still leaves it off the map. One pixel further right it is in column -1 and steps onto the
// map's first column, which is open.
TEST_F(MonsterBlocked, AMonsterLeftOfTheMapStepsOntoItFromColumnMinusOne) {
    const struct { int32_t x, blocked; } cases[] = {{-48, 1}, {-47, 0}, {-1, 0}};
    for (const auto& c : cases) {
        LiveMonsters[kShade].pixelPosition = Point(c.x, 0);
        EXPECT_EQ(Evaluated<BoolFunction>("IsMonsterBlocked(East)", MonsterScript(kShade)).number,
                  c.blocked)
            << c.x;
    }
}

}  // namespace
